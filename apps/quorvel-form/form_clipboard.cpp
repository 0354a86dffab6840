/*
 * Writes one serialized form under two formats and reads it back, preferring the form's own format
 * over plain text and checking the size before anything is parsed.
 */
#include "form_clipboard.h"

#include <QMimeData>

namespace quorvel::form {

QMimeData* toMimeData(const formfile::Form& controls) {
    auto* data = new QMimeData;
    const QByteArray json = QByteArray::fromStdString(formfile::serialize(controls));
    data->setData(kFormMimeType, json);
    data->setText(QString::fromUtf8(json));
    return data;
}

std::optional<formfile::Form> fromMimeData(const QMimeData* data, QString* why) {
    const auto fail = [&](const QString& reason) -> std::optional<formfile::Form> {
        if (why != nullptr) *why = reason;
        return std::nullopt;
    };
    if (data == nullptr) return fail(QStringLiteral("the clipboard is empty"));
    QByteArray bytes;
    // Plain text is tried only if its first character after white space is an opening brace, so
    // ordinary copied text gets the "no controls" answer and not a parser error.
    if (data->hasFormat(kFormMimeType))
        bytes = data->data(kFormMimeType);
    else if (data->hasText() && data->text().trimmed().startsWith(QLatin1Char('{')))
        bytes = data->text().toUtf8();
    else
        return fail(QStringLiteral("the clipboard holds no controls"));
    // The limit is inclusive: exactly kMaxFileBytes still goes to the parser.
    if (static_cast<size_t>(bytes.size()) > formfile::kMaxFileBytes)
        return fail(QStringLiteral("the clipboard's controls are too large"));
    auto form = formfile::parse(std::string_view(bytes.constData(), bytes.size()), "clipboard");
    if (!form) return fail(QString::fromStdString(form.error().message));
    return std::move(form).value();
}

} // namespace quorvel::form

/*
 * Turns a form into clipboard data and back. Writing stores the same bytes under both formats;
 * reading picks one format, bounds its size and parses it. Each refusal goes through one lambda
 * that returns nothing and, when `why` is given, fills it with a translated reason.
 */
#include "form_clipboard.h"

#include <QCoreApplication>
#include <QMimeData>

#include "qtgui/translate.h"

namespace quorvel::form {

// The new object has no owner yet: the caller takes it.
QMimeData* toMimeData(const formfile::Form& controls) {
    auto* data = new QMimeData;
    const QByteArray json = QByteArray::fromStdString(formfile::serialize(controls));
    data->setData(kFormMimeType, json);
    data->setText(QString::fromUtf8(json));
    return data;
}

std::optional<formfile::Form> fromMimeData(const QMimeData* data, QString* why) {
    const auto words = [](const char* text) {
        return QCoreApplication::translate("quorvel::form::FormClipboard", text);
    };
    const auto fail = [&](const QString& reason) -> std::optional<formfile::Form> {
        if (why != nullptr) *why = reason;
        return std::nullopt;
    };
    if (data == nullptr)
        return fail(
            words(QT_TRANSLATE_NOOP("quorvel::form::FormClipboard", "the clipboard is empty")));
    QByteArray bytes;
    // The form's own format wins over text. Text must start with `{` after blanks, so ordinary
    // prose is reported as holding no controls, not as a parse error.
    if (data->hasFormat(kFormMimeType))
        bytes = data->data(kFormMimeType);
    else if (data->hasText() && data->text().trimmed().startsWith(QLatin1Char('{')))
        bytes = data->text().toUtf8();
    else
        return fail(words(
            QT_TRANSLATE_NOOP("quorvel::form::FormClipboard", "the clipboard holds no controls")));
    if (static_cast<size_t>(bytes.size()) > formfile::kMaxFileBytes)
        return fail(words(QT_TRANSLATE_NOOP("quorvel::form::FormClipboard",
                                            "the clipboard's controls are too large")));
    auto form = formfile::parse(std::string_view(bytes.constData(), bytes.size()), "clipboard");
    if (!form) return fail(qt::translate(form.error().text));
    return std::move(form).value();
}

} // namespace quorvel::form

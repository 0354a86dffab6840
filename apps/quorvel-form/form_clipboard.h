// Controls on the clipboard: a form file holding them, under its own MIME type and as plain
// text (the same JSON, for a text editor or a paste into another program).
#pragma once

#include <optional>

#include <QString>

#include "formfile/formfile.h"

class QMimeData;

namespace quorvel::form {

inline const QString kFormMimeType = QStringLiteral("application/x-quorvel-form");

QMimeData* toMimeData(const formfile::Form& controls);
// The controls the data carries: the form under its MIME type, else plain text that is a form
// file; nothing (and `why`) otherwise.
std::optional<formfile::Form> fromMimeData(const QMimeData* data, QString* why = nullptr);

} // namespace quorvel::form

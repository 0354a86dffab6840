// A plugin that brings the library into a host that does not link it.
#include <QByteArray>

#include "host/text.h"
#include "qtgui/translate.h"

extern "C" Q_DECL_EXPORT const char* quorvelProbeSettings() {
    static QByteArray text;
    text = quorvel::qt::translate(quorvel::host::Text(quorvel::host::Msg::SettingsFrame)).toUtf8();
    return text.constData();
}

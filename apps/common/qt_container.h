// What the Qt containers (quorvel-form on widgets, quorvel-quick on Qt Quick) share: the
// screenshot limits, the point a script's click on the control's surface takes, the words for a
// control that could not read its settings.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include "formfile/formfile.h"
#include "host/form.h"
#include "host/status.h"

class QSize;

namespace quorvel::form {

// A screenshot holds at most kMaxShotSide pixels a side and kMaxShotPixels in all (128 MiB of
// 32-bit pixels): a form of 2.5e8 twips would otherwise take an 18 GB grab.
inline constexpr int kMaxShotSide = 16384;
inline constexpr qint64 kMaxShotPixels = qint64{1} << 25;

// A line of an event log as it is shown: at most kMaxLogLine characters. A longer one (a
// control's name may hold a megabyte) keeps its start and its end, the middle given as " … ",
// so that a log of N lines holds at most N x kMaxLogLine characters.
inline constexpr int kMaxLogLine = 1000;
QString logLine(const QString& line);

// Why a grab of `width` x `height` device pixels is refused, or empty when it fits.
QString shotRefusal(double width, double height);
// Why a screenshot of `form` is refused ("the form is W x H twips (w x h pixels); ..."), or
// empty when it fits; `dpr` is the device pixels per pixel.
QString formShotRefusal(const formfile::Form& form, double dpr);

// Why a screenshot of a script's form of `pixels` is refused ("the form is W x H pixels; ..."),
// or empty when it fits; `dpr` is the device pixels per pixel.
std::string scriptShotRefusal(QSize pixels, double dpr);

// Where a script clicks the control's own surface: outside the frame, the middle of the widest
// strip between the frame and the control's edge, at a pixel centre. `all` is the control's
// rectangle and `frame` the frame's (null when the frame is not shown), in the same pixels.
// False when there is no such point.
bool surfacePoint(const QRectF& all, const QRectF* frame, QPointF& at);

// Why a control could not be read, in words: "Quorvel2: error 5 (invalid procedure call or
// argument) reading its settings: ...".
QString readProblem(const QString& name, host::Status st);

} // namespace quorvel::form

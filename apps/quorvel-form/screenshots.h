// --screenshot and --page-screenshot: render offscreen, write a PNG, exit status 0 or 1.
#pragma once

#include <QString>
#include <QtGlobal>

#include "formfile/formfile.h"

namespace quorvel::form {

class FormWindow;

// A screenshot holds at most kMaxShotSide pixels a side and kMaxShotPixels in all (128 MiB of
// 32-bit pixels): a form of 2.5e8 twips would otherwise take an 18 GB grab.
inline constexpr int kMaxShotSide = 16384;
inline constexpr qint64 kMaxShotPixels = qint64{1} << 25;

// Why a grab of `width` x `height` device pixels is refused, or empty when it fits.
QString shotRefusal(double width, double height);
// Why a screenshot of `form` is refused ("the form is W x H twips (w x h pixels); ..."), or
// empty when it fits; `dpr` is the device pixels per pixel.
QString formShotRefusal(const formfile::Form& form, double dpr);

int screenshotForm(FormWindow& window, const QString& png);
// The property dialog of the form's first control, as the designer opens it.
int screenshotPage(FormWindow& window, const QString& png);

} // namespace quorvel::form

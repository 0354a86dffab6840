// The Qt layer's seams: switches that turn its shortcuts off, so that tests can compare them
// with the plain drawing they stand for. Only the tests' build of the Qt layer
// (quorvel_qt_internal, compiled with QUORVEL_TEST_SEAMS) defines them; in the library the
// shortcuts are always on.
#pragma once

namespace quorvel::qt {

// Off, the native look draws everything through the style: no indicator or title copies, no
// plain fill inside the frame.
void setPaintCopies(bool on);
// Off, every change of a child asks for its repaint at once.
void setDeferredRepaints(bool on);
bool deferredRepaints();
// Off, every caption is drawn by Qt's text drawing instead of as a run of glyphs.
void setCaptionText(bool on);
bool captionTextOn();

} // namespace quorvel::qt

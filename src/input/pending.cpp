// Temporary: members whose behaviour lands in the next commits.
#include "model/quorvel.h"

namespace quorvel {
Status Quorvel::ReadProperties(host::PropertyBag&) { return Err::NotSupported; }
Status Quorvel::WriteProperties(host::PropertyBag&) { return Err::NotSupported; }
Status Quorvel::ShowAboutBox() { return Err::NotSupported; }
Status Quorvel::CaptionsEdit() { return Err::NotSupported; }
Status Quorvel::ItemClick(int16_t) { return Err::NotSupported; }
Status Quorvel::Click() { return Err::NotSupported; }
Status Quorvel::DblClick() { return Err::NotSupported; }
Status Quorvel::MouseDown(int16_t&, int16_t&, float&, float&) { return Err::NotSupported; }
Status Quorvel::MouseMove(int16_t&, int16_t&, float&, float&) { return Err::NotSupported; }
Status Quorvel::MouseUp(int16_t&, int16_t&, float&, float&) { return Err::NotSupported; }
Status Quorvel::KeyDown(int16_t&, int16_t&) { return Err::NotSupported; }
Status Quorvel::KeyPress(int16_t&) { return Err::NotSupported; }
Status Quorvel::KeyUp(int16_t&, int16_t&) { return Err::NotSupported; }
Status Quorvel::GotFocus() { return Err::NotSupported; }
Status Quorvel::LostFocus() { return Err::NotSupported; }
} // namespace quorvel

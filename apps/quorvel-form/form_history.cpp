/*
 * Records undo and redo steps as whole forms, not as single operations. A checkpoint reads the
 * canvas, compares it with the last recorded form and pushes a step holding both; undo and redo
 * put one of the two back through `apply`. Kept forms share unchanged controls by pointer, so a
 * step stays small. `snapshot_` must be the form last recorded or put back, since the next step is
 * measured against it.
 */
#include "form_history.h"

#include <algorithm>
#include <unordered_map>

#include <QTimer>

#include "form_canvas.h"

namespace quorvel::form {

// A form as the history keeps it: the form's own settings, and its controls each shared with the
// other kept forms that hold it alike.
struct FormHistory::Kept {
    float width = 6000, height = 4000;
    std::string caption;
    formfile::Look look = formfile::Look::Classic;
    std::vector<std::shared_ptr<const formfile::FormControl>> controls;

    formfile::Form form() const {
        formfile::Form f;
        f.width = width;
        f.height = height;
        f.caption = caption;
        f.look = look;
        f.controls.reserve(controls.size());
        for (const auto& c : controls)
            f.controls.push_back(*c);
        return f;
    }
};

namespace {

// About what a control costs in memory: its texts and settings, and the containers' overhead.
std::size_t bytesOf(const formfile::FormControl& c) {
    std::size_t n = sizeof(formfile::FormControl) + c.name.size();
    for (const auto& [key, value] : c.bag.entries()) {
        n += sizeof(host::memory::Bag::Entry) + key.size();
        if (value.type() == host::VarType::String) n += value.rawString().size();
        if (value.type() == host::VarType::Font) n += value.rawFont().name.size();
    }
    return n;
}

using Controls = std::vector<std::shared_ptr<const formfile::FormControl>>;

// The controls of `a` that `b` lacks or holds otherwise: what a step changed, as seen from `a`.
QStringList changedIn(const Controls& a, const Controls& b) {
    std::unordered_map<std::string, const formfile::FormControl*> inB;
    for (const auto& c : b)
        inB.emplace(c->name, c.get());
    QStringList out;
    for (const auto& ca : a) {
        const auto it = inB.find(ca->name);
        // The same object in both forms needs no look inside, but different objects can still be
        // alike after merged steps. With A and B before, and A altered and C after, undo selects A
        // and B, redo A and C.
        if (it == inB.end() || (it->second != ca.get() && !sameControl(*ca, *it->second)))
            out.append(QString::fromStdString(ca->name));
    }
    return out;
}

} // namespace

// One edit: the form before and after it. The first redo is the edit itself, already done.
class FormHistory::Step final : public QUndoCommand {
public:
    Step(FormHistory& history, Shared before, Shared after, const QString& text, QString mergeKey,
         std::size_t bytes)
        : QUndoCommand(text), history_(&history), before_(std::move(before)),
          after_(std::move(after)), mergeKey_(std::move(mergeKey)), bytes_(bytes) {}
    // The same step again, already done (the history rebuilt without its oldest steps).
    Step(const Step& s) : Step(*s.history_, s.before_, s.after_, s.text(), s.mergeKey_, s.bytes_) {}

    void undo() override {
        history_->apply(before_, changedIn(before_->controls, after_->controls));
    }
    void redo() override {
        // `QUndoStack::push` calls redo at once, while the canvas already shows the edit, so that
        // first call only clears the flag.
        if (std::exchange(done_, false)) return;
        history_->apply(after_, changedIn(after_->controls, before_->controls));
    }
    // Qt merges only commands with equal ids other than -1. Returning -1 during a rebuild keeps
    // steps with equal keys apart, so the clean index still fits.
    int id() const override { return mergeKey_.isEmpty() || history_->rebuilding_ ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = dynamic_cast<const Step*>(other);
        if (o == nullptr || o->mergeKey_ != mergeKey_) return false;
        // `before_` stays, so one undo goes back to before the first of the joined edits. The
        // bytes add up although the form in between is let go.
        after_ = o->after_;
        bytes_ += o->bytes_;
        return true;
    }
    std::size_t bytes() const { return bytes_; }

private:
    FormHistory* history_;
    Shared before_;
    Shared after_;
    QString mergeKey_;
    std::size_t bytes_; // of the controls this step's form holds and the one before does not
    bool done_ = true;
};

FormHistory::FormHistory(QObject* parent)
    : QObject(parent), snapshot_(std::make_shared<const Kept>()) {
    stack_.setUndoLimit(kMaxSteps);
    connect(&stack_, &QUndoStack::cleanChanged, this, [this] { notify(); });
}

FormHistory::~FormHistory() = default;

std::size_t FormHistory::bytes() const {
    std::size_t n = 0;
    for (int i = 0; i < stack_.count(); ++i)
        if (const auto* s = dynamic_cast<const Step*>(stack_.command(i))) n += s->bytes();
    return n;
}

FormHistory::Shared FormHistory::keep(formfile::Form now, const Kept& like, std::size_t& fresh) {
    std::unordered_map<std::string, const std::shared_ptr<const formfile::FormControl>*> old;
    for (const auto& c : like.controls)
        old.emplace(c->name, &c);
    auto kept = std::make_shared<Kept>();
    kept->width = now.width;
    kept->height = now.height;
    kept->caption = std::move(now.caption);
    kept->look = now.look;
    kept->controls.reserve(now.controls.size());
    fresh = 0;
    for (formfile::FormControl& c : now.controls) {
        const auto it = old.find(c.name);
        // Reusing the object also lets `checkpoint` compare controls by pointer.
        if (it != old.end() && sameControl(**it->second, c)) {
            kept->controls.push_back(*it->second);
        } else {
            fresh += bytesOf(c);
            kept->controls.push_back(std::make_shared<const formfile::FormControl>(std::move(c)));
        }
    }
    return kept;
}

void FormHistory::reset(FormCanvas* canvas) {
    canvas_ = canvas;
    pending_ = false;
    stack_.clear();
    std::size_t fresh = 0;
    snapshot_ = keep(canvas_ != nullptr ? canvas_->toForm() : formfile::Form{}, Kept{}, fresh);
    stack_.setClean();
    notify();
}

bool FormHistory::checkpoint(const QString& text, const QString& mergeKey) {
    pending_ = false;
    if (canvas_ == nullptr || restoring_) return false;
    if (beforeStep_) beforeStep_();
    if (stepCheck_) {
        // A refused edit is taken back before the reason is sent, so the canvas already shows the
        // last recorded form when `refused` arrives.
        if (const QString why = stepCheck_(); !why.isEmpty()) {
            revert();
            emit refused(why);
            return false;
        }
    }
    std::size_t fresh = 0;
    Shared now = keep(canvas_->toForm(), *snapshot_, fresh);
    const Kept& was = *snapshot_;
    // Controls compare by pointer and in order, so restacking them makes a step too, with nothing
    // fresh in it.
    if (now->width == was.width && now->height == was.height && now->caption == was.caption &&
        now->look == was.look && now->controls == was.controls) {
        notify();
        return false;
    }
    Shared before = std::exchange(snapshot_, now);
    // `was` still refers to a living form: `before`, then the step, holds it.
    stack_.push(
        new Step(*this, std::move(before), std::move(now), text, mergeKey,
                 fresh + sizeof(Kept) + was.controls.size() * sizeof(Controls::value_type)));
    trim();
    notify();
    return true;
}

void FormHistory::trim() {
    const int count = stack_.count();
    int drop = std::max(0, count - kMaxSteps);
    std::size_t total = bytes();
    for (int i = 0; i < drop; ++i)
        total -= dynamic_cast<const Step*>(stack_.command(i))->bytes();
    // The newest step stays even when it alone exceeds `maxBytes_`.
    while (drop < count - 1 && total > maxBytes_)
        total -= dynamic_cast<const Step*>(stack_.command(drop++))->bytes();
    if (drop == 0) return;
    // QUndoStack drops no steps from its bottom by itself: the kept ones go on a new stack, each
    // already done, with the saved state where it was (or none, when it was dropped).
    std::vector<std::unique_ptr<Step>> kept;
    for (int i = drop; i < count; ++i)
        kept.push_back(std::make_unique<Step>(*dynamic_cast<const Step*>(stack_.command(i))));
    // Read before `clear` resets it. The index counts done steps, so it moves down by `drop`: with
    // 5 steps, 2 dropped and a clean index of 3, the new stack is marked clean after 1 push.
    const int clean = stack_.cleanIndex();
    rebuilding_ = true;
    stack_.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (clean - drop == static_cast<int>(i)) stack_.setClean();
        stack_.push(kept[i].release());
    }
    // The loop marks only states before a push, so a saved newest state is marked here. If the
    // saved state was dropped, the mark must go, since a cleared stack counts its start as clean.
    if (clean - drop == static_cast<int>(kept.size()))
        stack_.setClean();
    else if (clean < drop)
        stack_.resetClean();
    rebuilding_ = false;
}

void FormHistory::changeArrived(const QString& text) {
    if (restoring_ || canvas_ == nullptr) return;
    if (!pending_) {
        pending_ = true;
        pendingText_ = text;
        // The delay of 0 waits for the event loop, so a burst of changes becomes one step under
        // the first one's text. An earlier checkpoint clears `pending_`, which leaves the timer
        // nothing to do.
        QTimer::singleShot(0, this, [this] {
            if (pending_) checkpoint(pendingText_);
        });
    }
    notify();
}

void FormHistory::flush() {
    if (pending_) checkpoint(pendingText_);
}

void FormHistory::revert() {
    pending_ = false;
    if (canvas_ == nullptr) return;
    QStringList names;
    for (const CanvasControl* c : canvas_->selection())
        names.append(c->name());
    apply(snapshot_, names);
    notify();
}

void FormHistory::undo() {
    // A pending change becomes a step first, so that it is what gets undone.
    flush();
    stack_.undo();
}

void FormHistory::redo() {
    flush();
    stack_.redo();
}

void FormHistory::markSaved() {
    flush();
    stack_.setClean();
    notify();
}

void FormHistory::apply(const Shared& form, const QStringList& selection) {
    // While this is set, changes reported during the restore are not recorded as new edits.
    restoring_ = true;
    canvas_->restore(form->form());
    std::vector<CanvasControl*> sel;
    for (const QString& n : selection)
        if (CanvasControl* c = canvas_->find(n)) sel.push_back(c);
    canvas_->setSelection(std::move(sel));
    restoring_ = false;
    snapshot_ = form;
    emit restored();
}

void FormHistory::notify() {
    // A rebuild passes through passing clean states; `checkpoint` notifies once it is over.
    if (rebuilding_) return;
    const bool m = isModified();
    if (m == lastModified_) return;
    lastModified_ = m;
    emit modifiedChanged(m);
}

} // namespace quorvel::form

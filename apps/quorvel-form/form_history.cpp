#include "form_history.h"

#include <QTimer>

#include "form_canvas.h"

namespace quorvel::form {

namespace {

// The controls of `a` that `b` lacks or holds otherwise: what a step changed, as seen from `a`.
QStringList changedIn(const formfile::Form& a, const formfile::Form& b) {
    QStringList out;
    for (const formfile::FormControl& ca : a.controls) {
        const QString name = QString::fromStdString(ca.name);
        bool same = false;
        for (const formfile::FormControl& cb : b.controls)
            if (cb.name == ca.name) {
                same = sameControl(ca, cb);
                break;
            }
        if (!same) out.append(name);
    }
    return out;
}

} // namespace

// One edit: the form before and after it. The first redo is the edit itself, already done.
class FormHistory::Step final : public QUndoCommand {
public:
    Step(FormHistory& history, Shared before, Shared after, const QString& text, QString mergeKey)
        : QUndoCommand(text), history_(&history), before_(std::move(before)),
          after_(std::move(after)), mergeKey_(std::move(mergeKey)) {}

    void undo() override { history_->apply(before_, changedIn(*before_, *after_)); }
    void redo() override {
        if (std::exchange(done_, false)) return;
        history_->apply(after_, changedIn(*after_, *before_));
    }
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = dynamic_cast<const Step*>(other);
        if (o == nullptr || o->mergeKey_ != mergeKey_) return false;
        after_ = o->after_;
        return true;
    }

private:
    FormHistory* history_;
    Shared before_;
    Shared after_;
    QString mergeKey_;
    bool done_ = true;
};

FormHistory::FormHistory(QObject* parent) : QObject(parent) {
    stack_.setUndoLimit(200); // each step holds two copies of the form
    connect(&stack_, &QUndoStack::cleanChanged, this, [this] { notify(); });
}

void FormHistory::reset(FormCanvas* canvas) {
    canvas_ = canvas;
    pending_ = false;
    stack_.clear();
    snapshot_ = std::make_shared<const formfile::Form>(canvas_ != nullptr ? canvas_->toForm()
                                                                          : formfile::Form{});
    snapshotText_ = formfile::serialize(*snapshot_);
    stack_.setClean();
    notify();
}

bool FormHistory::checkpoint(const QString& text, const QString& mergeKey) {
    pending_ = false;
    if (canvas_ == nullptr || restoring_) return false;
    if (beforeStep_) beforeStep_();
    if (stepCheck_) {
        if (const QString why = stepCheck_(); !why.isEmpty()) {
            revert();
            emit refused(why);
            return false;
        }
    }
    auto now = std::make_shared<const formfile::Form>(canvas_->toForm());
    std::string nowText = formfile::serialize(*now);
    if (nowText == snapshotText_) {
        notify();
        return false;
    }
    Shared before = std::exchange(snapshot_, now);
    snapshotText_ = std::move(nowText);
    stack_.push(new Step(*this, std::move(before), std::move(now), text, mergeKey));
    notify();
    return true;
}

void FormHistory::changeArrived(const QString& text) {
    if (restoring_ || canvas_ == nullptr) return;
    if (!pending_) {
        pending_ = true;
        pendingText_ = text;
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
    restoring_ = true;
    canvas_->restore(*form);
    std::vector<CanvasControl*> sel;
    for (const QString& n : selection)
        if (CanvasControl* c = canvas_->find(n)) sel.push_back(c);
    canvas_->setSelection(std::move(sel));
    restoring_ = false;
    snapshot_ = form;
    snapshotText_ = formfile::serialize(*form);
    emit restored();
}

void FormHistory::notify() {
    const bool m = isModified();
    if (m == lastModified_) return;
    lastModified_ = m;
    emit modifiedChanged(m);
}

} // namespace quorvel::form

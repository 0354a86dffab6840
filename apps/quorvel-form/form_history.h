// The designer's undo history: every edit of the design form becomes one step on a QUndoStack.
// A step holds the form as it was before and after the edit (as it would be saved), so undoing
// and redoing give back the saved form byte for byte. The stack's clean state is the saved one.
// The forms of the steps share every control they hold alike, so a step costs the controls it
// changed; the history keeps at most kMaxSteps steps and kMaxBytes of changed controls, dropping
// the oldest steps past either (the newest one always stays).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include "formfile/formfile.h"

namespace quorvel::form {

class FormCanvas;

class FormHistory final : public QObject {
    Q_OBJECT
public:
    explicit FormHistory(QObject* parent = nullptr);
    ~FormHistory() override;

    static constexpr int kMaxSteps = 200;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
    // What the steps' changed controls cost, about (their texts and settings), in bytes.
    std::size_t bytes() const;
    // Another bound than kMaxBytes (tests); it holds from the next step on.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }

    QUndoStack& stack() { return stack_; }
    // Runs before each step is taken: the last touches that belong to every edit.
    void setBeforeStep(std::function<void()> f) { beforeStep_ = std::move(f); }
    // Runs next: a non-empty answer refuses the edit, which is reverted and told by refused().
    void setStepCheck(std::function<QString()> f) { stepCheck_ = std::move(f); }
    // Starts over on `canvas` (a form just opened): no steps, clean.
    void reset(FormCanvas* canvas);

    // Records what changed since the last step as one step named `text`; false when nothing
    // changed. Edits the designer makes in one go call it right after the edit.
    // Steps with the same non-empty `mergeKey` in a row become one (keyboard moves).
    bool checkpoint(const QString& text, const QString& mergeKey = {});
    // A change arrived that no edit of the designer's own made (the property page, a method):
    // it becomes a step once the event that made it is over. The first text given names it.
    void changeArrived(const QString& text);
    // Records a change that arrived, now rather than later.
    void flush();
    // Puts the form back as it was at the last step (an edit that failed half-way).
    void revert();

    void undo();
    void redo();
    // The form was saved as it is now.
    void markSaved();
    // Unsaved changes: steps since the save, or a change not yet recorded.
    bool isModified() const { return pending_ || !stack_.isClean(); }
    // While a step is undone or redone the canvas is rebuilt; changes then are not edits.
    bool restoring() const { return restoring_; }

signals:
    void modifiedChanged(bool modified);
    // The canvas was rebuilt from a step.
    void restored();
    // An edit the step check refused was reverted; `why` says why.
    void refused(const QString& why);

private:
    class Step;
    struct Kept;
    using Shared = std::shared_ptr<const Kept>;
    // The canvas's form now, sharing the controls that are as `like` holds them; `fresh` counts
    // the bytes of the others.
    static Shared keep(formfile::Form now, const Kept& like, std::size_t& fresh);
    void apply(const Shared& form, const QStringList& selection);
    void notify();
    // Drops the oldest steps while there are more or they cost more than the bounds allow.
    void trim();

    QUndoStack stack_;
    FormCanvas* canvas_ = nullptr;
    // Steps in a row share the form between them: one's after is the next one's before.
    Shared snapshot_;
    bool rebuilding_ = false;
    std::size_t maxBytes_ = kMaxBytes;
    bool pending_ = false;
    QString pendingText_;
    bool restoring_ = false;
    bool lastModified_ = false;
    std::function<void()> beforeStep_;
    std::function<QString()> stepCheck_;
};

} // namespace quorvel::form

// The container's window: the form, beside it the event log, and at design time the property
// list. Run mode shows the form as its users see it, each control loaded from the form's saved
// settings; design mode edits the form itself.
#pragma once

#include <QMainWindow>
#include <QString>

#include "form_canvas.h"
#include "form_history.h"
#include "formfile/formfile.h"

class QAction;
class QFrame;
class QMenu;
class QMessageBox;
class QPushButton;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QStackedWidget;

namespace quorvel::form {

class PropertySheet;

class FormWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `path` is empty for a form that has no file yet. A window that does not `remember`
    // (screenshots, scripts) leaves the recent files and the saved window geometry alone.
    FormWindow(formfile::Form form, QString path, bool design, QWidget* parent = nullptr,
               bool remember = true);
    ~FormWindow() override;

    bool designMode() const;
    void setDesignMode(bool on);
    // The form being shown: the design form at design time, else the running one.
    FormCanvas& canvas() const;
    PropertySheet& propertySheet() const { return *sheet_; }
    QPlainTextEdit& eventLog() const { return *log_; }
    const QString& path() const { return path_; }
    // Unsaved design changes: the undo history is not where the last save left it.
    bool isDirty() const { return history_.isModified(); }
    FormHistory& history() { return history_; }

    // The form as it would be saved now.
    formfile::Form currentForm(QStringList* problems = nullptr) const;
    // Opens a form file in place of the current form; false (and a message) when it cannot be
    // read.
    bool openFile(const QString& path);
    // Saves to `path` (the current file when empty); false (and a message) on failure.
    bool saveTo(const QString& path);

    // ---- design actions, each one step of the undo history ----
    // At most this many controls on a form (each may hold up to 10,000 items).
    static constexpr int kMaxControls = static_cast<int>(formfile::kMaxControls);
    // A newly placed control in free space on the form; nullptr when the form is full.
    CanvasControl* addControl();
    void deleteSelection();
    void undo();
    void redo();
    void copySelection();
    void cutSelection();
    // The clipboard's controls, placed beside where they were and named afresh; they become
    // the selection. Returns how many were placed.
    int paste();
    int duplicateSelection();
    // The selected controls take `size` (twips) through their own resize, each stopping at the
    // form's right and bottom edges: one step, or, when a size is refused (negative, not finite)
    // or a control's resize fails, nothing changed and the error returned.
    host::Status resizeSelection(QSizeF size);
    enum class Align { Left, Top, Right, Bottom, Width, Height };
    // The selection lines up with (or takes the size of) its first control.
    void align(Align how);
    void bringToFront();
    void sendToBack();
    void selectAll();
    // The controls of `controls` placed on the form, offset from where they were when that place
    // is taken, kept inside the form, with fresh names; one step named `what`.
    int placeControls(const formfile::Form& controls, const QString& what);
    // Writes the missing captions of a control whose caption list is short of its cells, as a
    // designer types them into CaptionNames; false when it had none missing.
    bool addMissingCaptions(CanvasControl& c);
    // The control that the caption warning is about, or nullptr when it is hidden.
    CanvasControl* captionWarningControl() const { return warned_; }
    QFrame* captionWarning() const { return warning_; }
    // Recent files, newest first (kept with QSettings).
    QStringList recentFiles() const;
    // The property dialog for the selection; returns once it closed.
    void showProperties();
    // The About entry: the first selected control's ShowAboutBox.
    void showAbout();
    // Help > About quorvel-form: the program's own about dialog (its version, the library's and
    // Qt's). Opens it window-modal and returns it; it deletes itself when closed.
    QMessageBox* showProgramAbout();

    // Shows modal forms (the about box); a script replaces it to answer them.
    void setModalPresenter(std::function<host::Status(host::ModalForm&)> f);
    // The last message shown to the designer (failures of edits, reads and saves).
    QString lastMessage() const { return lastMessage_; }
    // What went wrong when the form was opened and its running form built ("Quorvel2: error
    // 380 reading its settings"), each also shown as a message.
    const QStringList& loadProblems() const { return loadProblems_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // A language change shows the menus, the title and the panels in the new language.
    void changeEvent(QEvent* e) override;

private:
    void buildMenus();
    void retranslate();
    void rebuildRunForm();
    // Built once design mode is first entered (with the history's first snapshot).
    void buildDesignForm();
    void wireDesign();
    FormCanvas::Hooks hooks();
    void report(CanvasControl& c, const QString& line);
    void updateTitle();
    void updateRecentMenu();
    void addRecent(const QString& path);
    void checkCaptions();
    void restoreSettings();
    void saveSettings() const;
    // Records the edit just made as one step named `what` (a refused one was undone already).
    void edited(const QString& what);
    void updateActions();
    // `text` is what the automation language reports; the status bar and the log show `shown`
    // (the same in the user's language) where one is given.
    void message(const QString& text, const QString& shown = {});
    // A form file's error, in English for the automation language and translated for the eye.
    void message(const formfile::FormError& error);
    // Asks what to do with unsaved changes; false when the designer cancels.
    bool maybeSave();

    // The form as opened, while it has no design form; empty once it has one.
    formfile::Form stored_;
    QStringList loadProblems_;
    QString path_;
    FormHistory history_;
    FormCanvas* design_ = nullptr;
    FormCanvas* run_ = nullptr;
    QStackedWidget* stack_;
    QScrollArea* designArea_;
    QScrollArea* runArea_;
    QSplitter* split_;
    QSplitter* side_;
    bool remember_;
    PropertySheet* sheet_;
    QPlainTextEdit* log_;
    QString lastMessage_;
    std::function<host::Status(host::ModalForm&)> modal_;

    QAction* designAction_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* propertiesAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QList<QAction*> selectionActions_; // enabled while controls are selected
    QList<QAction*> multiActions_;     // enabled while two or more are
    QList<QAction*> designActions_;    // enabled at design time
    QAction* pasteAction_ = nullptr;
    QAction* snapAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QPushButton* fixButton_ = nullptr;
    QFrame* warning_ = nullptr;
    QLabel* warningText_ = nullptr;
    CanvasControl* warned_ = nullptr;
};

} // namespace quorvel::form

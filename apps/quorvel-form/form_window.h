// The container's window: the form, beside it the event log, and at design time the property
// list. Run mode shows the form as its users see it, each control loaded from the form's saved
// settings; design mode edits the form itself.
#pragma once

#include <QMainWindow>
#include <QString>

#include "form_canvas.h"
#include "formfile/formfile.h"

class QAction;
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
    // `path` is empty for a form that has no file yet.
    FormWindow(formfile::Form form, QString path, bool design, QWidget* parent = nullptr);
    ~FormWindow() override;

    bool designMode() const;
    void setDesignMode(bool on);
    // The form being shown: the design form at design time, else the running one.
    FormCanvas& canvas() const;
    PropertySheet& propertySheet() const { return *sheet_; }
    QPlainTextEdit& eventLog() const { return *log_; }
    const QString& path() const { return path_; }
    bool isDirty() const { return dirty_; }

    // The form as it would be saved now.
    formfile::Form currentForm(QStringList* problems = nullptr) const;
    // Opens a form file in place of the current form; false (and a message) when it cannot be
    // read.
    bool openFile(const QString& path);
    // Saves to `path` (the current file when empty); false (and a message) on failure.
    bool saveTo(const QString& path);

    // ---- design actions ----
    PlacedControl& addControl();
    void deleteSelection();
    // The property dialog for the selection; returns once it closed.
    void showProperties();
    // The About entry: the first selected control's ShowAboutBox.
    void showAbout();

    // Shows modal forms (the about box); a script replaces it to answer them.
    void setModalPresenter(std::function<host::Status(host::ModalForm&)> f);
    // The last message shown to the designer (failures of edits, reads and saves).
    QString lastMessage() const { return lastMessage_; }
    // What went wrong when the shown form was last built from the stored one ("Quorvel2: error
    // 380 reading its settings"), each also shown as a message.
    const QStringList& loadProblems() const { return loadProblems_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void rebuildRunForm();
    void buildDesignForm();
    void wireDesign();
    FormCanvas::Hooks hooks();
    void report(PlacedControl& c, const QString& line);
    void setDirty(bool d);
    void updateTitle();
    void updateActions();
    void message(const QString& text);
    // Asks what to do with unsaved changes; false when the designer cancels.
    bool maybeSave();

    formfile::Form stored_; // the form as last loaded or taken from the design
    QStringList loadProblems_;
    QString path_;
    bool dirty_ = false;
    FormCanvas* design_ = nullptr;
    FormCanvas* run_ = nullptr;
    QStackedWidget* stack_;
    QScrollArea* designArea_;
    QScrollArea* runArea_;
    QSplitter* side_;
    PropertySheet* sheet_;
    QPlainTextEdit* log_;
    QString lastMessage_;
    std::function<host::Status(host::ModalForm&)> modal_;

    QAction* designAction_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* propertiesAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace quorvel::form

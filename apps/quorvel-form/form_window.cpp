/*
 * Shows one form either running or being designed, on two pages of a stack, with a property sheet,
 * an event log and the menus around them. The form's content lives in stored_ until a design
 * canvas exists and in the canvas afterwards; stored_ is then filled only while a run canvas is
 * loaded from it. Edits on the design canvas reach the undo history as checkpoints or as arrived
 * changes, and the history's signals bring the title, sheet, caption warning and actions up to
 * date. Opening a file empties the sheet and the history before it deletes the canvases, then has
 * setDesignMode build the page that was showing. A save flushes the history first, so a change
 * still waiting becomes a step before the form is marked saved.
 */
#include "form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QuorvelWidget>

#include "languages.h"
#include "model/quorvel.h"
#include "property_sheet.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/modal_dialog.h"
#include "qt/page/property_dialog.h"
#include "qt_container.h"
#include "qtgui/translate.h"
#include "quorvel/version.h"

namespace quorvel::form {

namespace {
// Keeps the recent files' mnemonics to one digit: updateRecentMenu numbers the entries from 1, so
// they run from &1 to &8.
constexpr int kMaxRecent = 8;
// A language in its own words: "Deutsch", "Français"; the pseudo-locale's purpose.
QString languageName(const QString& language) {
    // The two codes that need neither the table nor QLocale. The pseudo-locale is no real
    // language, so its entry describes it in the interface's current language.
    if (language == QLatin1String("en")) return QStringLiteral("English");
    if (language == QLatin1String("pseudo")) return FormWindow::tr("Pseudo-locale (long texts)");
    // Qt's own names carry a region for some ("español de España").
    static const QHash<QString, QString> names{{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                               {QStringLiteral("fr"), QStringLiteral("Français")},
                                               {QStringLiteral("es"), QStringLiteral("Español")},
                                               {QStringLiteral("ar"), QStringLiteral("العربية")},
                                               {QStringLiteral("he"), QStringLiteral("עברית")}};
    // A code that is not in the table takes QLocale's name: "it" would give "italiano", which the
    // next step turns into "Italiano".
    QString name = names.value(language, QLocale(language).nativeLanguageName());
    // An empty string has no first character to index, hence the test. Letters of scripts without
    // case, such as Arabic and Hebrew, stay as they are.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

// A translation has to keep the ";;": askForFile splits the text there and finds the chosen filter
// again by its position.
QString formFilter() {
    return FormWindow::tr("Quorvel forms (*.json);;All files (*)");
}

// The file to open, or to save to, chosen in a file dialog whose title and filter follow the
// language while it is open; empty when the designer cancels.
QString askForFile(QWidget* parent, QFileDialog::AcceptMode mode,
                   const std::function<QString()>& title, const QString& where) {
    // Made without a title or filters; the callback below supplies both, so the first language and
    // a later one take the same road.
    QFileDialog dialog(parent, QString(), where);
    dialog.setObjectName(QStringLiteral("formFileDialog"));
    dialog.setAcceptMode(mode);
    // Opening wants a file that exists, while saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    keepTranslated(&dialog, [&dialog, &title] {
        // Read before the filters are replaced, and as a position, because the filter's text
        // changes with the language. With "All files (*)" chosen the position is 1, so the second
        // filter of the new list is selected again; a position of -1 selects nothing.
        const qsizetype chosen = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
        dialog.setWindowTitle(title());
        const QStringList filters = formFilter().split(QStringLiteral(";;"));
        dialog.setNameFilters(filters);
        if (chosen >= 0 && chosen < filters.size()) dialog.selectNameFilter(filters[chosen]);
    });
    // Callers take the empty string as a cancel and stop without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// A message box whose title and text follow the language while it is open.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon,
                                const std::function<QString()>& title,
                                const std::function<QString()>& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton byDefault) {
    QMessageBox box(icon, QString(), QString(), buttons, parent);
    box.setDefaultButton(byDefault);
    keepTranslated(&box, [&] {
        box.setWindowTitle(title());
        box.setText(text());
    });
    // exec() gives the value of the standard button pressed, so the cast is exact for the boxes
    // made here. Escape counts as Cancel where the box has that button.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Makes the page for one canvas. The form keeps its own size at the top left: a smaller window
// gets scroll bars, a larger one shows the dark background around the form.
QScrollArea* scrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setBackgroundRole(QPalette::Dark);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidgetResizable(false);
    return area;
}
} // namespace

// The order matters: the widgets and their connections come first, then the menus, then
// setDesignMode, which touches the sheet, the caption warning and the actions. With `remember`
// false the window neither restores nor stores its layout and snap choice, and adds no file to the
// recent list.
FormWindow::FormWindow(formfile::Form form, QString path, bool design, QWidget* parent,
                       bool remember)
    : QMainWindow(parent), stored_(std::move(form)), path_(std::move(path)), remember_(remember) {
    // The usual way to show a modal form, until setModalPresenter puts another in its place.
    modal_ = [](host::ModalForm& f) { return qt::page::showModal(f); };

    auto* split = split_ = new QSplitter(Qt::Horizontal, this);
    stack_ = new QStackedWidget(split);
    runArea_ = scrollArea(stack_);
    designArea_ = scrollArea(stack_);
    stack_->addWidget(runArea_);
    stack_->addWidget(designArea_);

    side_ = new QSplitter(Qt::Vertical, split);
    auto* panel = new QWidget(side_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    // Said where the change is made: a caption list short of its cells.
    warning_ = new QFrame(panel);
    warning_->setObjectName(QStringLiteral("captionWarning"));
    warning_->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its Window colour. The text colour is set along with
    // the background, since the light text of a dark desktop theme would be hard to read on pale
    // yellow.
    warning_->setAutoFillBackground(true);
    QPalette warn = warning_->palette();
    warn.setColor(QPalette::Window, QColor(255, 240, 200));
    warn.setColor(QPalette::WindowText, QColor(90, 50, 0));
    warning_->setPalette(warn);
    auto* warningLayout = new QVBoxLayout(warning_);
    warningText_ = new QLabel(warning_);
    warningText_->setWordWrap(true);
    auto* fix = fixButton_ = new QPushButton(tr("Add the missing captions"), warning_);
    fix->setObjectName(QStringLiteral("addMissingCaptions"));
    connect(fix, &QPushButton::clicked, this, [this] {
        // Looks at warned_ when clicked instead of capturing a control, so the one button serves
        // whichever control the member points to by then.
        if (warned_ != nullptr) addMissingCaptions(*warned_);
    });
    warningLayout->addWidget(warningText_);
    warningLayout->addWidget(fix, 0, Qt::AlignRight);
    warning_->hide();
    sheet_ = new PropertySheet(panel);
    sheet_->setObjectName(QStringLiteral("properties"));
    panelLayout->addWidget(warning_);
    panelLayout->addWidget(sheet_);
    log_ = new QPlainTextEdit(side_);
    log_->setObjectName(QStringLiteral("eventLog"));
    log_->setReadOnly(true);
    log_->setPlaceholderText(tr("Change reports and events appear here"));
    // Past 5000 lines the oldest ones go, so a form that reports without end does not fill the
    // memory.
    log_->setMaximumBlockCount(5000);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    log_->setFont(mono);
    side_->addWidget(panel);
    side_->addWidget(log_);
    split->addWidget(stack_);
    split->addWidget(side_);
    // Only the form's side has a stretch factor here, so extra width goes to the form and the side
    // column keeps its own.
    split->setStretchFactor(0, 1);
    side_->setStretchFactor(0, 2);
    side_->setStretchFactor(1, 1);
    setCentralWidget(split);
    resize(960, 560);
    // The shares add up to the 960 of the window's width; the splitter fits them to the room it
    // really has. restoreSettings replaces them when a layout was stored.
    split->setSizes({620, 340});

    connect(sheet_, &PropertySheet::failed, this, [this](const QString& why) {
        // A refused value leaves the form as it was before the edit.
        history_.revert();
        message(why);
    });
    connect(sheet_, &PropertySheet::edited, this, &FormWindow::edited);
    connect(sheet_, &PropertySheet::aboutRequested, this, &FormWindow::showAbout);
    connect(&history_, &FormHistory::modifiedChanged, this, [this] { updateTitle(); });
    connect(&history_, &FormHistory::restored, this, [this] {
        // The design canvas's selection signal is ignored while a step is restored, so the sheet
        // gets its controls here, once the rebuild is over.
        sheet_->setControls(design_->selection());
        checkCaptions();
    });
    // The undo and redo entries carry the names of the steps next to the index, so they must
    // follow it even when the selection stays the same.
    connect(&history_.stack(), &QUndoStack::indexChanged, this, [this] { updateActions(); });
    // A control that grew (AutoAlign, a wider grid) stays on the form, in the same step.
    history_.setBeforeStep([this] {
        if (design_ != nullptr) design_->keepAllInside();
    });
    // Whatever road an edit took (the property page, a method), the form stays within what a
    // form file holds.
    history_.setStepCheck([this] {
        // A form with exactly kMaxGridCells cells still passes. The text for one that has more
        // comes back through refused() below, after the edit was reverted.
        const std::size_t cells = design_ != nullptr ? design_->cells() : 0;
        if (cells <= formfile::kMaxGridCells) return QString();
        return tr("The form would hold %1 cells; a form holds at most %2: the change is undone")
            .arg(cells)
            .arg(formfile::kMaxGridCells);
    });
    connect(&history_, &FormHistory::refused, this, [this](const QString& why) { message(why); });

    buildMenus();
    // The design form is built when design mode is first entered: a form that only runs is
    // built once.
    setDesignMode(design);
    // Comes after the menus and the mode: a stored snap choice that differs from the default fires
    // the action's signal, which hands it to the design canvas if there is one.
    restoreSettings();
    // Covers the file the window starts with; openFile and saveTo add theirs themselves.
    if (!path_.isEmpty()) addRecent(path_);
    updateTitle();
}

FormWindow::~FormWindow() {
    // The history outlives the window's other parts: it tells them nothing more.
    disconnect(&history_.stack(), nullptr, this, nullptr);
    disconnect(&history_, nullptr, this, nullptr);
    // Makes the history let go of the design canvas before that is deleted below.
    history_.reset(nullptr);
    // The forms' controls go before the window's other parts.
    delete run_;
    run_ = nullptr;
    delete design_;
    design_ = nullptr;
}

// Runs at construction and again from retranslate(), which has to empty the menu bar and the
// action lists first, since actions are only appended here. The lists group the actions by what
// they need for updateActions: design mode, a selection, or at least two selected controls.
void FormWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        // Asked before the file dialog, so a Cancel here leaves the present form open and no file
        // is chosen for nothing.
        if (!maybeSave()) return;
        const QString p = askForFile(
            this, QFileDialog::AcceptOpen, [] { return tr("Open form"); }, path_);
        if (!p.isEmpty()) openFile(p);
    });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] {
        // Without a path, Save works as Save As; a cancelled dialog writes nothing.
        if (path_.isEmpty()) {
            const QString p =
                askForFile(this, QFileDialog::AcceptSave, [] { return tr("Save form"); }, {});
            if (!p.isEmpty()) saveTo(p);
        } else {
            saveTo(path_);
        }
    });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] {
        const QString p = askForFile(
            this, QFileDialog::AcceptSave, [] { return tr("Save form as"); }, path_);
        if (!p.isEmpty()) saveTo(p);
    });
    file->addSeparator();
    // Goes through closeEvent, so quitting asks about unsaved changes as well.
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    updateRecentMenu();

    // Makes an action that is disabled while the form runs, which also puts its shortcut out of
    // action. Callers add the result to a narrower list too when it needs a selection.
    const auto design = [this](QMenu* menu, const QString& text, auto slot, QKeySequence key = {}) {
        QAction* a = menu->addAction(text, this, slot);
        a->setShortcut(key);
        designActions_.append(a);
        return a;
    };

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undoAction_ = design(
        edit, tr("&Undo"), [this] { undo(); }, QKeySequence::Undo);
    redoAction_ = design(edit, tr("&Redo"), [this] { redo(); });
    // Both usual keys for redo work, whichever of them the platform prefers.
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    selectionActions_.append(design(
        edit, tr("Cu&t"), [this] { cutSelection(); }, QKeySequence::Cut));
    selectionActions_.append(design(
        edit, tr("&Copy"), [this] { copySelection(); }, QKeySequence::Copy));
    // Paste needs no selection, so it stays out of selectionActions_; the context menu adds it
    // through its own pointer.
    pasteAction_ = design(
        edit, tr("&Paste"), [this] { (void)paste(); }, QKeySequence::Paste);
    // Ctrl+D alone belongs to the design mode entry below, hence the added Shift.
    selectionActions_.append(design(
        edit, tr("&Duplicate"), [this] { (void)duplicateSelection(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)));
    edit->addSeparator();
    design(
        edit, tr("Select &All"), [this] { selectAll(); }, QKeySequence::SelectAll);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    designAction_ = view->addAction(tr("&Design mode"));
    designAction_->setCheckable(true);
    designAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // This signal and setDesignMode could call each other in turn; setDesignMode blocks the signal
    // when it sets the check mark itself.
    connect(designAction_, &QAction::toggled, this, &FormWindow::setDesignMode);
    snapAction_ = view->addAction(tr("&Snap to grid"));
    snapAction_->setCheckable(true);
    // Checked before the signal is connected, so the default does not overwrite the stored choice.
    snapAction_->setChecked(true);
    connect(snapAction_, &QAction::toggled, this, [this](bool on) {
        // Without a design canvas the choice waits in the action, where buildDesignForm reads it.
        if (design_ != nullptr) design_->setSnapToGrid(on);
        if (remember_) QSettings().setValue(QStringLiteral("design/snapToGrid"), on);
    });
    view->addAction(tr("&Clear event log"), this, [this] { log_->clear(); });
    languageMenu_ = view->addMenu(tr("&Language"));
    // No language set counts as English, the language the texts are written in.
    const QString current = qt::language().isEmpty() ? QStringLiteral("en") : qt::language();
    const QStringList choices = languages();
    for (int i = 0; i < choices.size(); ++i) {
        // The action's lambda captures this by copy, as `choices` ends with the function.
        const QString& language = choices[i];
        // Numbered, as the recent files are: a mnemonic of its own in any script.
        QAction* a = languageMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(languageName(language)), this,
            [language] { chooseLanguage(language); });
        a->setObjectName(QStringLiteral("language-") + language);
        a->setCheckable(true);
        a->setChecked(language == current);
    }

    QMenu* control = menuBar()->addMenu(tr("&Control"));
    // The entries added here without the helper are in none of the lists; updateActions switches
    // them through their own pointers.
    addAction_ = control->addAction(tr("&Add control"), this, [this] { (void)addControl(); });
    addAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    deleteAction_ = control->addAction(tr("De&lete"), this, &FormWindow::deleteSelection);
    deleteAction_->setShortcut(QKeySequence::Delete);
    control->addSeparator();
    QMenu* alignMenu = control->addMenu(tr("Ali&gn"));
    // Lining up or matching sizes takes a second control, so these entries wait until two are
    // selected.
    multiActions_.append(design(alignMenu, tr("&Left sides"), [this] { align(Align::Left); }));
    multiActions_.append(design(alignMenu, tr("&Top sides"), [this] { align(Align::Top); }));
    multiActions_.append(design(alignMenu, tr("&Right sides"), [this] { align(Align::Right); }));
    multiActions_.append(design(alignMenu, tr("&Bottom sides"), [this] { align(Align::Bottom); }));
    alignMenu->addSeparator();
    multiActions_.append(design(alignMenu, tr("Same &width"), [this] { align(Align::Width); }));
    multiActions_.append(design(alignMenu, tr("Same &height"), [this] { align(Align::Height); }));
    selectionActions_.append(design(
        control, tr("Bring to &Front"), [this] { bringToFront(); },
        QKeySequence(Qt::CTRL | Qt::Key_BracketRight)));
    selectionActions_.append(design(
        control, tr("Send to &Back"), [this] { sendToBack(); },
        QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)));
    control->addSeparator();
    propertiesAction_ = control->addAction(tr("P&roperties..."), this, &FormWindow::showProperties);
    propertiesAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    aboutAction_ = control->addAction(tr("About &Quorvel..."), this, &FormWindow::showAbout);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About quorvel-form"), this, [this] { (void)showProgramAbout(); });
    help->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);
}

// Returns while the box is still showing, since open() does not wait as exec() does. The box
// deletes itself when closed, so the caller may use the pointer only until then.
QMessageBox* FormWindow::showProgramAbout() {
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("programAbout"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIconPixmap(windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setStandardButtons(QMessageBox::Ok);
    keepTranslated(box, [box] {
        box->setWindowTitle(tr("About quorvel-form"));
        box->setText(tr("<h3>quorvel-form %1</h3>"
                        "<p>The form container of the Quorvel option-group control: run and "
                        "design forms, edit their controls' properties, save them as form "
                        "files.</p>")
                         .arg(QString::fromLatin1(QUORVEL_VERSION_STRING)));
        // qVersion() tells the Qt loaded at run time, which can be newer than the one built
        // against; the program's own version above is fixed at build time.
        box->setInformativeText(
            tr("Quorvel library %1, Qt %2. Released under the MIT License.")
                .arg(QString::fromLatin1(quorvel::version()), QString::fromLatin1(qVersion())));
    });
    box->open();
    return box;
}

// Read from the settings at each call, so no copy in the window can go stale. A missing key gives
// an empty list.
QStringList FormWindow::recentFiles() const {
    return QSettings().value(QStringLiteral("recentFiles")).toStringList();
}

void FormWindow::addRecent(const QString& path) {
    if (!remember_) return;
    QStringList files = recentFiles();
    // Taken out before it is put in front, so a file opened again moves up instead of appearing
    // twice: a, b, c with c opened becomes c, a, b. Paths count as the same only when their texts
    // are equal.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecent)
        files.removeLast();
    QSettings().setValue(QStringLiteral("recentFiles"), files);
    updateRecentMenu();
}

void FormWindow::updateRecentMenu() {
    if (recentMenu_ == nullptr) return;
    recentMenu_->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString p = files[i];
        QAction* a = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(p).fileName()), this, [this, p] {
                if (!maybeSave()) return;
                // openFile has already told the reason by now. Whatever made the load fail, the
                // entry goes.
                if (!openFile(p)) {
                    // A file that is gone leaves the list.
                    QStringList left = recentFiles();
                    left.removeAll(p);
                    QSettings().setValue(QStringLiteral("recentFiles"), left);
                    updateRecentMenu();
                }
            });
        // The entry's text shows only the file name, and two folders can hold files of the same
        // name; the full path goes along with the action.
        a->setToolTip(p);
        a->setData(p);
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear the list"), this, [this] {
        QSettings().remove(QStringLiteral("recentFiles"));
        updateRecentMenu();
    });
    clear->setEnabled(!files.isEmpty());
    recentMenu_->setEnabled(true);
}

void FormWindow::restoreSettings() {
    if (!remember_) return;
    QSettings s;
    snapAction_->setChecked(s.value(QStringLiteral("design/snapToGrid"), true).toBool());
    if (const QByteArray g = s.value(QStringLiteral("window/geometry")).toByteArray(); !g.isEmpty())
        restoreGeometry(g);
    if (const QByteArray st = s.value(QStringLiteral("window/state")).toByteArray(); !st.isEmpty())
        restoreState(st);
    // On a first start the stored value is empty; the splitter rejects it and keeps the sizes the
    // constructor gave.
    split_->restoreState(s.value(QStringLiteral("window/split")).toByteArray());
    side_->restoreState(s.value(QStringLiteral("window/side")).toByteArray());
}

// Called when a close is accepted, so a cancelled close leaves the stored layout alone. The snap
// choice is missing here because its action stores it at each change.
void FormWindow::saveSettings() const {
    if (!remember_) return;
    QSettings s;
    s.setValue(QStringLiteral("window/geometry"), saveGeometry());
    s.setValue(QStringLiteral("window/state"), saveState());
    s.setValue(QStringLiteral("window/split"), split_->saveState());
    s.setValue(QStringLiteral("window/side"), side_->saveState());
}

// The canvas's ways back into the window. The lambdas hold a bare `this`, so a canvas must not
// outlive the window's members; the destructor deletes both canvases first.
FormCanvas::Hooks FormWindow::hooks() {
    FormCanvas::Hooks h;
    h.report = [this](CanvasControl& c, const QString& line) { report(c, line); };
    // Reads modal_ at the time of the call, so a presenter set later also holds for canvases
    // already built.
    h.showModal = [this](host::ModalForm& f) { return modal_(f); };
    return h;
}

void FormWindow::setModalPresenter(std::function<host::Status(host::ModalForm&)> f) {
    modal_ = std::move(f);
}

// The page on show is the only record of the mode. During setDesignMode the answer therefore
// changes at setCurrentWidget, not at the start.
bool FormWindow::designMode() const {
    return stack_->currentWidget() == designArea_;
}

// Entering design ends the running form and builds the design canvas the first time only. Leaving
// it makes a new run canvas from the design as it is now; what happens in the running form is not
// carried back.
void FormWindow::setDesignMode(bool on) {
    if (on) {
        // The running form ends; design resumes where it was.
        delete runArea_->takeWidget();
        // takeWidget() gives up ownership of the canvas run_ pointed to, or returns null when no
        // form was running, which delete accepts.
        run_ = nullptr;
        if (design_ == nullptr) buildDesignForm();
        stack_->setCurrentWidget(designArea_);
        sheet_->show();
        design_->overlay()->setFocus();
    } else {
        // Without a design canvas stored_ is already the form, and the only copy of it, so it is
        // neither refilled here nor emptied below.
        if (design_ != nullptr) stored_ = design_->toForm();
        rebuildRunForm();
        // With a design the form is the design's: the copy was for the running form alone.
        if (design_ != nullptr) stored_ = {};
        stack_->setCurrentWidget(runArea_);
        sheet_->hide();
    }
    checkCaptions();
    // The constructor and openFile set the mode without the menu, so the check mark has to follow.
    // Its signal is blocked, or it would call back into this method.
    if (designAction_ != nullptr && designAction_->isChecked() != on) {
        const QSignalBlocker block(designAction_);
        designAction_->setChecked(on);
    }
    updateActions();
    updateTitle();
}

void FormWindow::rebuildRunForm() {
    delete runArea_->takeWidget();
    run_ = new FormCanvas(FormCanvas::Mode::Run, hooks());
    run_->setObjectName(QStringLiteral("runForm"));
    QStringList problems;
    run_->load(stored_, &problems);
    // The scroll area owns the canvas from here on, which is why it is later removed through
    // takeWidget() and then deleted.
    runArea_->setWidget(run_);
    for (const QString& p : problems) {
        message(p);
        // The same form is loaded again each time run mode is entered; the message comes each
        // time, but the list keeps a text once.
        if (!loadProblems_.contains(p)) loadProblems_.append(p);
    }
}

void FormWindow::buildDesignForm() {
    design_ = new FormCanvas(FormCanvas::Mode::Design, hooks());
    design_->setObjectName(QStringLiteral("designForm"));
    if (snapAction_ != nullptr) design_->setSnapToGrid(snapAction_->isChecked());
    QStringList problems;
    design_->load(stored_, &problems);
    // From now on the design is the form: the stored one is taken from it when the form runs.
    stored_ = {};
    designArea_->setWidget(design_);
    sheet_->setCanvas(design_);
    // Connected only after the load, so building the controls is not taken for edits. The history
    // then starts on the complete form with no steps.
    wireDesign();
    history_.reset(design_);
    // A control that failed to read is named; the rest of the form is open.
    for (const QString& p : problems) {
        message(p);
        if (!loadProblems_.contains(p)) loadProblems_.append(p);
    }
}

void FormWindow::wireDesign() {
    connect(design_, &FormCanvas::selectionChanged, this, [this] {
        if (history_.restoring()) return; // the step selects when it is done
        sheet_->setControls(design_->selection());
        updateActions();
    });
    connect(design_, &FormCanvas::modified, this, [this] {
        // The step is named after the first selected control: with "Group1" in front, the menu
        // reads "Undo Change Group1".
        const auto& sel = design_->selection();
        history_.changeArrived(sel.empty() ? tr("Change")
                                           : tr("Change %1").arg(sel.front()->name()));
    });
    connect(design_, &FormCanvas::edited, this, [this](const QString& what, const QString& key) {
        // The names tie the merge key to the selection. A key "move" with A and B selected becomes
        // "move:A B ", so further moves of those two join the step while moving C starts another.
        // An empty key stays empty, so that the step is not merged.
        QString names;
        for (const CanvasControl* c : design_->selection())
            names += c->name() + QLatin1Char(' ');
        history_.checkpoint(what, key.isEmpty() ? QString() : key + QLatin1Char(':') + names);
        sheet_->refresh();
        checkCaptions();
    });
    connect(design_, &FormCanvas::propertyChanged, this,
            [this](CanvasControl* c, const QString& n) {
                // Only the first selected control's changes are passed on to the sheet; with
                // nothing selected there is nothing to refresh.
                const auto& sel = design_->selection();
                if (!sel.empty() && sel.front() == c) sheet_->refresh(n);
            });
    connect(design_, &FormCanvas::propertiesRequested, this, &FormWindow::showProperties);
    connect(design_, &FormCanvas::contextMenuRequested, this, [this](QPoint at) {
        // Borrows the window's own actions, so the entries are enabled or disabled just as in the
        // menu bar. exec() returns once the menu has closed, and the menu ends with the lambda.
        QMenu menu(this);
        menu.addAction(propertiesAction_);
        menu.addAction(aboutAction_);
        menu.addSeparator();
        for (QAction* a : selectionActions_)
            menu.addAction(a);
        menu.addAction(pasteAction_);
        menu.addAction(deleteAction_);
        menu.exec(at);
    });
    // The selection signal was not yet connected during the load, so the sheet gets its first
    // controls by hand.
    sheet_->setControls(design_->selection());
}

// setDesignMode builds a canvas before it shows its page, so the pointer used here is set. That
// does not hold in openFile between the deletions and its setDesignMode call; nothing there may
// call this.
FormCanvas& FormWindow::canvas() const {
    return designMode() ? *design_ : *run_;
}

// Once a design canvas exists it gives the form in either mode, as stored_ is empty by then.
// `problems` is filled only on that road.
formfile::Form FormWindow::currentForm(QStringList* problems) const {
    if (design_ != nullptr) return design_->toForm(problems);
    return stored_;
}

void FormWindow::report(CanvasControl& c, const QString& line) {
    log_->appendPlainText(logLine(c.name() + QStringLiteral(": ") + line));
}

// lastMessage_ keeps `text`, while the designer reads `shown` when it is given; the overload for
// form errors uses this to show a translation. The status bar clears the line after 8 seconds, and
// the log keeps it.
void FormWindow::message(const QString& text, const QString& shown) {
    lastMessage_ = text;
    const QString line = shown.isEmpty() ? text : shown;
    statusBar()->showMessage(logLine(line), 8000);
    log_->appendPlainText(logLine(QStringLiteral("-- ") + line));
}

void FormWindow::message(const formfile::FormError& error) {
    message(QString::fromStdString(error.message), qt::translate(error.text));
}

// Has to be called after each change of path, mode, language or modified state, since the title is
// put together only here.
void FormWindow::updateTitle() {
    const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
    const QString caption = QString::fromStdString(
        design_ != nullptr ? design_->caption().toStdString() : stored_.caption);
    //: The window's title: the form's caption and " - " (or nothing), the file's name, "*" when
    //: it has unsaved changes, the mode ("design" or "run").
    setWindowTitle(tr("%1%2 - %3 [%4] - quorvel-form")
                       .arg(caption.isEmpty() ? QString() : caption + QStringLiteral(" - "))
                       .arg(name)
                       .arg(isDirty() ? QStringLiteral("*") : QString())
                       .arg(designMode() ? tr("design") : tr("run")));
}

void FormWindow::updateActions() {
    const bool design = designMode();
    // The design canvas stays in existence while the form runs and can still hold a selection, so
    // the mode is asked too.
    const bool selected = design && design_ != nullptr && !design_->selection().empty();
    if (addAction_ == nullptr) return;
    addAction_->setEnabled(design);
    deleteAction_->setEnabled(selected);
    propertiesAction_->setEnabled(selected);
    aboutAction_->setEnabled(selected);
    for (QAction* a : designActions_)
        a->setEnabled(design);
    // Comes after the loop over designActions_, which holds these actions as well and would
    // otherwise leave them enabled with nothing selected. The same goes for undo and redo further
    // down.
    for (QAction* a : selectionActions_)
        a->setEnabled(selected);
    for (QAction* a : multiActions_)
        a->setEnabled(design && design_->selection().size() >= 2);
    QUndoStack& stack = history_.stack();
    undoAction_->setEnabled(design && stack.canUndo());
    redoAction_->setEnabled(design && stack.canRedo());
    undoAction_->setText(stack.canUndo() ? tr("&Undo %1").arg(stack.undoText()) : tr("&Undo"));
    redoAction_->setText(stack.canRedo() ? tr("&Redo %1").arg(stack.redoText()) : tr("&Redo"));
}

// Loads before it takes anything down, so a file that cannot be read leaves the present form, path
// and history as they were. It does not ask about unsaved changes: callers run maybeSave() first.
bool FormWindow::openFile(const QString& path) {
    auto loaded = formfile::load(path.toStdString());
    if (!loaded) {
        message(loaded.error());
        (void)ask(
            this, QMessageBox::Warning, [] { return tr("Open form"); },
            [why = loaded.error().text] { return qt::translate(why); }, QMessageBox::Ok,
            QMessageBox::Ok);
        return false;
    }
    const bool design = designMode();
    sheet_->setControls({});
    sheet_->setCanvas(nullptr);
    history_.reset(nullptr);
    delete runArea_->takeWidget();
    run_ = nullptr;
    delete designArea_->takeWidget();
    design_ = nullptr;
    // Both canvases are gone, so stored_ is the form again until setDesignMode builds a canvas
    // from it.
    stored_ = std::move(loaded).value();
    path_ = path;
    loadProblems_.clear();
    setDesignMode(design);
    addRecent(path_);
    return true;
}

bool FormWindow::saveTo(const QString& path) {
    history_.flush();
    QStringList problems;
    // Without a design form the stored form is the form: saved as it is, not copied.
    const formfile::Form designed =
        design_ != nullptr ? design_->toForm(&problems) : formfile::Form{};
    // Problems are told but do not stop the save.
    for (const QString& p : problems)
        message(p);
    auto saved = formfile::save(path.toStdString(), design_ != nullptr ? designed : stored_);
    if (!saved) {
        message(saved.error());
        return false;
    }
    // Path and clean state change only after the file was written; a failed save leaves the form
    // modified and under its old name.
    path_ = path;
    history_.markSaved();
    addRecent(path_);
    // Called outright because saving an unmodified form under another name changes the path but
    // not the modified state.
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
    return true;
}

void FormWindow::showProperties() {
    // The mode is tested first: design_ is null until design mode has been entered once.
    if (!designMode() || design_->selection().empty()) return;
    QuorvelPrprts page;
    qt::page::PropertyDialog dialog(page, this);
    std::vector<host::Dispatch*> selected;
    for (CanvasControl* c : design_->selection())
        selected.push_back(&c->control());
    const host::Status st = page.page().Select(std::move(selected));
    // A failure is told, and the dialog opens all the same.
    if (st.failed()) message(tr("Properties: %1").arg(qt::page::errorText(st)));
    // Each apply and each caption edit of the page is one step.
    dialog.exec();
    // The page's last change may still be waiting for its event to end. Recording it now also runs
    // the step check, so the sheet and the warning then show what was really kept.
    history_.flush();
    sheet_->refresh();
    checkCaptions();
}

void FormWindow::showAbout() {
    if (!designMode() || design_->selection().empty()) return;
    // With several controls selected, only the first is asked to show its box.
    const host::Status st =
        host::callByName(design_->selection().front()->control(), "ShowAboutBox");
    if (st.failed()) message(tr("About: %1").arg(qt::page::errorText(st)));
}

// True means the caller may drop the form: nothing was unsaved, the changes were saved, or the
// designer discarded them. Cancel, a cancelled file dialog and a failed save all give false.
bool FormWindow::maybeSave() {
    if (!isDirty()) return true;
    const auto answer = ask(
        this, QMessageBox::Question, [] { return tr("Unsaved changes"); },
        [] { return tr("The form has changes that are not saved. Save them?"); },
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Discard) return true;
    if (path_.isEmpty()) {
        const QString p =
            askForFile(this, QFileDialog::AcceptSave, [] { return tr("Save form"); }, {});
        if (p.isEmpty()) return false;
        return saveTo(p);
    }
    return saveTo(path_);
}

void FormWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Qt sends this event when a translator is installed or removed.
    if (e->type() == QEvent::LanguageChange) retranslate();
}

void FormWindow::retranslate() {
    // The menus are made again in the new language, in the states they had.
    const bool snap = snapAction_ == nullptr || snapAction_->isChecked();
    // Listed before clear() takes the actions off the bar, since clear() leaves the menus
    // themselves alive. Deleting a menu deletes the actions made in it, so the lists and pointers
    // to them are emptied before the menus are built again.
    const QList<QAction*> menus = menuBar()->actions();
    menuBar()->clear();
    for (QAction* a : menus)
        delete a->menu();
    designActions_.clear();
    selectionActions_.clear();
    multiActions_.clear();
    designAction_ = addAction_ = deleteAction_ = propertiesAction_ = aboutAction_ = nullptr;
    undoAction_ = redoAction_ = pasteAction_ = snapAction_ = nullptr;
    recentMenu_ = languageMenu_ = nullptr;
    buildMenus();
    {
        // The choice is only carried over, so the signal that would store it and send it to the
        // canvas stays blocked.
        const QSignalBlocker block(snapAction_);
        snapAction_->setChecked(snap);
    }
    {
        // The new action starts unchecked; unblocked, checking it in design mode would run
        // setDesignMode in the middle of the rebuild.
        const QSignalBlocker block(designAction_);
        designAction_->setChecked(designMode());
    }
    fixButton_->setText(tr("Add the missing captions"));
    log_->setPlaceholderText(tr("Change reports and events appear here"));
    checkCaptions();
    // New actions start out enabled, so their states have to be worked out again.
    updateActions();
    updateTitle();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (maybeSave()) {
        saveSettings();
        e->accept();
    } else {
        // An ignored close event keeps the window open.
        e->ignore();
    }
}

} // namespace quorvel::form

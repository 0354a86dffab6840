#include "form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QuorvelWidget>

#include "model/quorvel.h"
#include "property_sheet.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/modal_dialog.h"
#include "qt/page/property_dialog.h"

namespace quorvel::form {

namespace {
const QString kFilter = QStringLiteral("Quorvel forms (*.json);;All files (*)");

QScrollArea* scrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setBackgroundRole(QPalette::Dark);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidgetResizable(false);
    return area;
}
} // namespace

FormWindow::FormWindow(formfile::Form form, QString path, bool design, QWidget* parent)
    : QMainWindow(parent), stored_(std::move(form)), path_(std::move(path)) {
    modal_ = [](host::ModalForm& f) { return qt::page::showModal(f); };

    auto* split = new QSplitter(Qt::Horizontal, this);
    stack_ = new QStackedWidget(split);
    runArea_ = scrollArea(stack_);
    designArea_ = scrollArea(stack_);
    stack_->addWidget(runArea_);
    stack_->addWidget(designArea_);

    side_ = new QSplitter(Qt::Vertical, split);
    sheet_ = new PropertySheet(side_);
    sheet_->setObjectName(QStringLiteral("properties"));
    log_ = new QPlainTextEdit(side_);
    log_->setObjectName(QStringLiteral("eventLog"));
    log_->setReadOnly(true);
    log_->setPlaceholderText(tr("Change reports and events appear here"));
    log_->setMaximumBlockCount(5000);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    log_->setFont(mono);
    side_->addWidget(sheet_);
    side_->addWidget(log_);
    split->addWidget(stack_);
    split->addWidget(side_);
    split->setStretchFactor(0, 1);
    side_->setStretchFactor(0, 2);
    side_->setStretchFactor(1, 1);
    setCentralWidget(split);
    resize(960, 560);
    split->setSizes({620, 340});

    connect(sheet_, &PropertySheet::failed, this, &FormWindow::message);
    connect(sheet_, &PropertySheet::aboutRequested, this, &FormWindow::showAbout);

    buildMenus();
    setDesignMode(design);
    updateTitle();
}

FormWindow::~FormWindow() {
    // The forms' controls go before the window's other parts.
    delete run_;
    run_ = nullptr;
    delete design_;
    design_ = nullptr;
}

void FormWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        if (!maybeSave()) return;
        const QString p = QFileDialog::getOpenFileName(this, tr("Open form"), path_, kFilter);
        if (!p.isEmpty()) openFile(p);
    });
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] {
        if (path_.isEmpty()) {
            const QString p = QFileDialog::getSaveFileName(this, tr("Save form"), {}, kFilter);
            if (!p.isEmpty()) saveTo(p);
        } else {
            saveTo(path_);
        }
    });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] {
        const QString p = QFileDialog::getSaveFileName(this, tr("Save form as"), path_, kFilter);
        if (!p.isEmpty()) saveTo(p);
    });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    designAction_ = view->addAction(tr("&Design mode"));
    designAction_->setCheckable(true);
    designAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(designAction_, &QAction::toggled, this, &FormWindow::setDesignMode);
    view->addAction(tr("&Clear event log"), this, [this] { log_->clear(); });

    QMenu* control = menuBar()->addMenu(tr("&Control"));
    addAction_ = control->addAction(tr("&Add control"), this, [this] { (void)addControl(); });
    addAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    deleteAction_ = control->addAction(tr("De&lete"), this, &FormWindow::deleteSelection);
    deleteAction_->setShortcut(QKeySequence::Delete);
    control->addSeparator();
    propertiesAction_ = control->addAction(tr("&Properties..."), this, &FormWindow::showProperties);
    propertiesAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    aboutAction_ = control->addAction(tr("&About Quorvel..."), this, &FormWindow::showAbout);
}

FormCanvas::Hooks FormWindow::hooks() {
    FormCanvas::Hooks h;
    h.report = [this](PlacedControl& c, const QString& line) { report(c, line); };
    h.showModal = [this](host::ModalForm& f) { return modal_(f); };
    return h;
}

void FormWindow::setModalPresenter(std::function<host::Status(host::ModalForm&)> f) {
    modal_ = std::move(f);
}

bool FormWindow::designMode() const {
    return stack_->currentWidget() == designArea_;
}

void FormWindow::setDesignMode(bool on) {
    if (on) {
        if (design_ == nullptr) buildDesignForm();
        // The running form ends; design resumes where it was.
        delete runArea_->takeWidget();
        run_ = nullptr;
        stack_->setCurrentWidget(designArea_);
        sheet_->show();
        design_->overlay()->setFocus();
    } else {
        if (design_ != nullptr) stored_ = design_->toForm();
        rebuildRunForm();
        stack_->setCurrentWidget(runArea_);
        sheet_->hide();
    }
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
    runArea_->setWidget(run_);
    for (const QString& p : problems)
        message(p);
    loadProblems_ = problems;
}

void FormWindow::buildDesignForm() {
    design_ = new FormCanvas(FormCanvas::Mode::Design, hooks());
    design_->setObjectName(QStringLiteral("designForm"));
    QStringList problems;
    design_->load(stored_, &problems);
    designArea_->setWidget(design_);
    wireDesign();
    for (const QString& p : problems)
        message(p);
    loadProblems_ = problems;
}

void FormWindow::wireDesign() {
    connect(design_, &FormCanvas::selectionChanged, this, [this] {
        sheet_->setControls(design_->selection());
        updateActions();
    });
    connect(design_, &FormCanvas::modified, this, [this] { setDirty(true); });
    connect(design_, &FormCanvas::propertyChanged, this,
            [this](PlacedControl* c, const QString& n) {
                const auto& sel = design_->selection();
                if (!sel.empty() && sel.front() == c) sheet_->refresh(n);
            });
    connect(design_, &FormCanvas::propertiesRequested, this, &FormWindow::showProperties);
    connect(design_, &FormCanvas::contextMenuRequested, this, [this](QPoint at) {
        QMenu menu(this);
        menu.addAction(propertiesAction_);
        menu.addAction(aboutAction_);
        menu.addSeparator();
        menu.addAction(deleteAction_);
        menu.exec(at);
    });
    sheet_->setControls(design_->selection());
}

FormCanvas& FormWindow::canvas() const {
    return designMode() ? *design_ : *run_;
}

formfile::Form FormWindow::currentForm(QStringList* problems) const {
    if (design_ != nullptr) return design_->toForm(problems);
    return stored_;
}

void FormWindow::report(PlacedControl& c, const QString& line) {
    log_->appendPlainText(c.name() + QStringLiteral(": ") + line);
}

void FormWindow::message(const QString& text) {
    lastMessage_ = text;
    statusBar()->showMessage(text, 8000);
    log_->appendPlainText(QStringLiteral("-- ") + text);
}

void FormWindow::setDirty(bool d) {
    if (dirty_ == d) return;
    dirty_ = d;
    updateTitle();
}

void FormWindow::updateTitle() {
    const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
    const QString caption = QString::fromStdString(
        design_ != nullptr ? design_->caption().toStdString() : stored_.caption);
    setWindowTitle(QStringLiteral("%1%2 - %3 [%4] - quorvel-form")
                       .arg(caption.isEmpty() ? QString() : caption + QStringLiteral(" - "))
                       .arg(name)
                       .arg(dirty_ ? QStringLiteral("*") : QString())
                       .arg(designMode() ? tr("design") : tr("run")));
}

void FormWindow::updateActions() {
    const bool design = designMode();
    const bool selected = design && design_ != nullptr && !design_->selection().empty();
    if (addAction_ == nullptr) return;
    addAction_->setEnabled(design);
    deleteAction_->setEnabled(selected);
    propertiesAction_->setEnabled(selected);
    aboutAction_->setEnabled(selected);
}

bool FormWindow::openFile(const QString& path) {
    auto loaded = formfile::load(path.toStdString());
    if (!loaded) {
        message(QString::fromStdString(loaded.error().message));
        QMessageBox::warning(this, tr("Open form"), QString::fromStdString(loaded.error().message));
        return false;
    }
    stored_ = std::move(loaded).value();
    path_ = path;
    const bool design = designMode();
    sheet_->setControls({});
    delete design_;
    design_ = nullptr;
    delete runArea_->takeWidget();
    run_ = nullptr;
    dirty_ = false;
    setDesignMode(design);
    return true;
}

bool FormWindow::saveTo(const QString& path) {
    QStringList problems;
    const formfile::Form form = currentForm(&problems);
    for (const QString& p : problems)
        message(p);
    auto saved = formfile::save(path.toStdString(), form);
    if (!saved) {
        message(QString::fromStdString(saved.error().message));
        return false;
    }
    path_ = path;
    stored_ = form;
    dirty_ = false;
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
    return true;
}

PlacedControl& FormWindow::addControl() {
    if (!designMode()) setDesignMode(true);
    // Newly placed: creation values at the design size, nothing read; beside the others.
    QPointF at(120, 120);
    for (const auto& c : design_->controls()) {
        const float bottom =
            static_cast<float>(c->position().y()) + c->control().userControl().Height();
        at.setY(std::max(at.y(), static_cast<double>(bottom) + 120));
    }
    PlacedControl& c = design_->place(design_->freeName(), at, {}, nullptr);
    c.widget().show();
    design_->select(&c, false);
    setDirty(true);
    return c;
}

void FormWindow::deleteSelection() {
    if (!designMode()) return;
    const std::vector<PlacedControl*> sel = design_->selection();
    if (sel.empty()) return;
    design_->clearSelection();
    for (PlacedControl* c : sel)
        design_->remove(*c);
    setDirty(true);
}

void FormWindow::showProperties() {
    if (!designMode() || design_->selection().empty()) return;
    QuorvelPrprts page;
    qt::page::PropertyDialog dialog(page, this);
    std::vector<host::Dispatch*> selected;
    for (PlacedControl* c : design_->selection())
        selected.push_back(&c->control());
    const host::Status st = page.page().Select(std::move(selected));
    if (st.failed()) message(tr("Properties: %1").arg(qt::page::errorText(st)));
    dialog.exec();
    sheet_->refresh();
}

void FormWindow::showAbout() {
    if (!designMode() || design_->selection().empty()) return;
    const host::Status st =
        host::callByName(design_->selection().front()->control(), "ShowAboutBox");
    if (st.failed()) message(tr("About: %1").arg(qt::page::errorText(st)));
}

bool FormWindow::maybeSave() {
    if (!dirty_) return true;
    const auto answer = QMessageBox::question(
        this, tr("Unsaved changes"), tr("The form has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Discard) return true;
    if (path_.isEmpty()) {
        const QString p = QFileDialog::getSaveFileName(this, tr("Save form"), {}, kFilter);
        if (p.isEmpty()) return false;
        return saveTo(p);
    }
    return saveTo(path_);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (maybeSave())
        e->accept();
    else
        e->ignore();
}

} // namespace quorvel::form

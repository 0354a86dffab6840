// The container's property dialog, "Quorvel Properties": the page's widgets above OK, Cancel
// and Apply. Apply is enabled while the page is marked changed; OK applies and closes. Like the
// in-memory host, the dialog leaves the page marked changed after an apply, so that a page
// reads the same in both containers.
#pragma once

#include <QDialog>

#include "host/status.h"
#include "host/text.h"
#include "proppage/quorvel_prprts.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace quorvel::qt::page {

class SurfaceWidget;

class PropertyDialog final : public QDialog {
public:
    explicit PropertyDialog(QuorvelPrprts& page, QWidget* parent = nullptr);
    ~PropertyDialog() override;

    QuorvelPrprts& page() const { return *page_; }
    SurfaceWidget& surfaceWidget() const { return *surface_; }
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QPushButton* applyButton() const;
    // The line under the page that shows the last failure ("" when the last action succeeded).
    QLabel* messageLabel() const { return message_; }

    // Applies the page. A failure is shown under the page and returned.
    host::Status apply();

protected:
    bool event(QEvent* e) override;

private:
    void showStatus(host::Status st);
    // The title, the buttons and the message in the installed language, and its direction.
    void retranslate();

    QuorvelPrprts* page_;
    SurfaceWidget* surface_;
    QLabel* message_;
    QDialogButtonBox* buttons_;
    host::Text shown_; // the message under the page
};

// An error in the installed language: "error 6 (overflow)".
QString errorText(host::Status st);

} // namespace quorvel::qt::page

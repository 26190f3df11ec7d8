// "Print settings", the print progress window and the print preview window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>

#include <functional>
#include <memory>

#include "editor/dialogs/Printing.h"
#include "platform/core/SettingsStore.h"

class QAction;

namespace scrivona {

// "Print settings": edits the shared print settings for one document; on OK
// the caller prints.
class TfrmPrintDlg : public QDialog {
    Q_OBJECT
public:
    TfrmPrintDlg(const QPlainTextEdit* editor, const QString& path, TPrintSettings& settings, QPrinter* printer,
                 QWidget* parent = nullptr);
    void accept() override;
    // The text of the label under "File To Print:".
    QString FileLabelText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateFileLabel();
    TPrintSettings& settings_;
    QPrinter* printer_;
    QString path_;
    QLabel* file_;
    QCheckBox* boxes_[7];
    QCheckBox* selectedBlock_;
};

// "Print progress": shown while printing; Cancel closes it, and the next
// progress report then answers that printing must stop.
class TfrmPrintProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintProgress(QWidget* parent = nullptr);
    void SetPage(int page, int count);
    QProgressBar* Bar() const { return bar_; }
    QLabel* Label() const { return label_; }

    // The progress hook: kind 0 shows the window, 2 reports a page, 1 closes it.
    static bool Progress(int kind, int page, int count);
    static TfrmPrintProgress* Current();

private:
    QProgressBar* bar_;
    QLabel* label_;
};

// "Preview [path]": the pages the printer gets, with zoom and page
// navigation. Not modal; deletes itself when closed.
class TfrmPreviewForm : public QMainWindow {
    Q_OBJECT
public:
    // Opens a preview of `editor`'s document; `path` is its file (or empty).
    static TfrmPreviewForm* Open(QPlainTextEdit* editor, const QString& path, RegIniFile& ini);

    TfrmPreviewForm(QPlainTextEdit* editor, const QString& path, RegIniFile& ini);
    ~TfrmPreviewForm() override;

    QPrintPreviewWidget* Preview() const { return preview_; }
    QComboBox* ZoomBox() const { return zoom_; }
    QPrinter* Printer() { return &printer_; }
    int PageCount() const;
    int CurrentPage() const;  // from 1

    void ChooseZoom(const QString& entry);  // an entry of the zoom box, or a typed value
    void GoToPage(int page);                // from 1
    void OnePage();
    void MultiplePages();
    void SetMagnifier(bool on);
    void PrinterSetup();
    void PrintPages();

    // Shows a conversion error; tests record it.
    std::function<void(QWidget*, const QString&)> ReportError;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintRequested(QPrinter* printer);
    void UpdateButtons();
    void ShowScale();

    QPointer<QPlainTextEdit> editor_;
    RegIniFile& ini_;
    QPrinter printer_;
    std::unique_ptr<TDocumentPages> pages_;
    QPrintPreviewWidget* preview_;
    QComboBox* zoom_;
    QAction* first_;
    QAction* previous_;
    QAction* next_;
    QAction* last_;
    QAction* magnifier_;
    qreal scaleBeforeMagnifier_ = 1.0;
    bool printing_ = false;
};

}  // namespace scrivona

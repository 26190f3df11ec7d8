// One Lexaro document: a rich-text editor (QTextEdit) with the page it is
// laid out for, its file and display names, zoom and layout mode, and its
// live-spelling companion.
//
// Lengths: the settings and rulers count twips (1440 per inch). The
// document's own lengths (indents, tab stops, frame margins) are in Qt's
// text units of 1/96 inch, which the layout scales to its device; zoom is a
// layout device of the screen's resolution times the zoom, so text,
// indents, tab stops and images all grow together.
#pragma once

#include "spelling/ui/LiveSpellingCompanion.h"
#include "wordproc/app/DocumentFiles.h"
#include "wordproc/app/LexaroSettings.h"

#include <QPaintDevice>
#include <QPointer>
#include <QTextEdit>

#include <memory>

namespace scrivona {

// Twips and Qt text units (1/96 inch).
inline constexpr double kTwipsPerTextUnit = 15.0;
inline double TwipsToTextUnits(double twips) { return twips / kTwipsPerTextUnit; }
inline double TextUnitsToTwips(double units) { return units * kTwipsPerTextUnit; }

// A paint device that only answers a resolution: the layout device of a
// zoomed editor.
class TZoomDevice : public QPaintDevice {
public:
    void SetDpi(int dpi) { dpi_ = dpi; }
    int Dpi() const { return dpi_; }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int dpi_ = 96;
};

class TEditorClass;

// The live-spelling companion of one document. It checks with the main
// window's spelling component, so it always has that component's whole
// configuration (dictionaries, options, quote characters, dialog language);
// the live menu offers what Lexaro's window offers.
class TEditorClassLiveSpell : public TOrthexLiveRichEdit {
    Q_OBJECT
public:
    TEditorClassLiveSpell(TEditorClass* Editor, TOrthexSpell3Base* MainSpelling);
    // Takes the main component (again) and checks every line anew.
    void ApplySpellingConfiguration(TOrthexSpell3Base* MainSpelling);
};

class TEditorClass : public QTextEdit {
    Q_OBJECT
public:
    explicit TEditorClass(QWidget* parent = nullptr);
    ~TEditorClass() override;

    // Names. The display name is the tab caption; DisplayNameChanged tells
    // the window to show it.
    const QString& FileName() const { return FFileName; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetFileName(const QString& Name);
    void SetDisplayName(const QString& Text);

    // Marks the document modified and tells the window.
    void NotifyChanged();
    bool Modified() const;
    void SetModified(bool Value);

    // Page and defaults.
    void SetPageSetup(const TPageSetup& Page);
    const TPageSetup& PageSetup() const { return FPage; }
    void SetDefaultTabStop(int Twips);
    int DefaultTabStop() const { return FDefaultTabStop; }
    // Width and height of the page as laid out (landscape swaps them), twips.
    int PageWidthTwips() const;
    int PageHeightTwips() const;

    // Zoom in percent; AutoZoom 0 off, 1 page width, 2 full page.
    void SetZoom(int Percent);
    int Zoom() const { return FZoom; }
    void SetAutoZoom(int Mode);
    int AutoZoom() const { return FAutoZoom; }
    // Screen pixels per twip at the current zoom.
    double PixelsPerTwip() const;
    // 0 normal, 1 normal with page breaks, 2 print layout.
    void SetLayoutMode(int Mode);
    int LayoutMode() const { return FLayoutMode; }

    // Live spelling: the companion is created at the window's first idle
    // moment after the editor (null until then), checking with `MainSpelling`.
    void StartLiveSpelling(TOrthexSpell3Base* MainSpelling);
    TEditorClassLiveSpell* LiveSpell() const { return FLiveSpell; }
    bool HasLiveSpelling() const { return FLiveSpell != nullptr; }
    void ApplySpellingConfiguration(TOrthexSpell3Base* MainSpelling);

    // Loads a file, replacing the text; throws EDocumentFileError.
    void LoadFromFile(const QString& Path);
    // Writes the document to Path as its extension says; throws EDocumentFileError.
    void SaveToFile(const QString& Path);

    // The horizontal position (viewport pixels) where the page's left edge
    // and the page's top edge lie, for the rulers.
    int PageLeftInViewport() const;
    int PageTopInViewport() const;

signals:
    void DisplayNameChanged();
    void Changed();
    // The page, zoom or layout changed: rulers redraw.
    void LayoutChanged();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyLayout();
    bool RootMarginsMatchPage() const;
    void AdoptDocument(QTextDocument* Document);
    void ApplyAutoZoom();

    QString FFileName;
    QString FDisplayName;
    TPageSetup FPage;
    int FDefaultTabStop = 720;
    int FZoom = 100;
    int FAutoZoom = 0;
    int FLayoutMode = 0;
    QPointer<TEditorClassLiveSpell> FLiveSpell;
    std::unique_ptr<TZoomDevice> FZoomDevice;
};

}  // namespace scrivona

/*
 * Draws and lays out panels, bevels, images, buttons, bars, tabbed pages and grids on top of Qt
 * widgets. Setters store a property and then refresh what depends on it: update() for painting, or
 * updateMargins(), render(), fitGlyph(), Arrange() and LayoutChildren() for geometry. Several of
 * these passes run again on resize events. Handlers for clicks, page changes and timer ticks run
 * inside Guard(). The page control and its sheets point at each other, so each destructor unhooks
 * itself from the other side.
 */
#include "platform/ui/ExtCtrls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolButton>
#include <QHeaderView>
#include <QTabBar>

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

namespace {

// rect is both input and result: it comes back shrunk by width on each side, so the caller can
// draw the next bevel inside it. A 100x40 rect with width 2 returns as 96x36. bvSpace takes that
// room without drawing; bvNone takes none.
void drawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width, const QPalette& palette) {
    if (cut == bvNone || cut == bvSpace) {
        if (cut == bvSpace)
            rect.adjust(width, width, -width, -width);
        return;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = cut == bvRaised ? light : dark;
    const QColor bottomRight = cut == bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

// The client area of a scroll box: controls live here and follow its size.
class ScrollClient : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        AlignControls(this);
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
TPanel::TPanel(QWidget* parent, const QString& name) : TWidgetControl<QFrame>(parent, name) {
    setAutoFillBackground(true);
    SetDefaultBounds(0, 0, 185, 41);
    updateMargins();
}

TComLed::TComLed(QWidget* parent, const QString& name) : TPanel(parent, name) {
    SetBounds(0, 0, 12, 12);
    SetCaption({});
    SetBevelOuter(bvLowered);
    SetColor(clGreen);
}

// Setting the present state again does nothing, so OnChange reports real changes only. The state
// and colour are already new when the handler runs.
void TComLed::SetState(bool on) {
    if (on == state_) return;
    state_ = on;
    SetColor(on ? clLime : clGreen);
    if (OnChange) OnChange(this, on);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    outer_ = cut;
    updateMargins();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    inner_ = cut;
    updateMargins();
}

void TPanel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(0, width);
    updateMargins();
}

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    updateMargins();
}

// The margins must add up to what paintEvent() draws, or children would cover the bevels. With an
// outer bevel of width 1, a border of 2 and no inner bevel the margin is 1 + 2 + 0 = 3. bvSpace
// counts as a bevel, as it does in drawBevel(). Children are aligned again because their area has
// changed.
void TPanel::updateMargins() {
    const int margin = (outer_ != bvNone ? bevelWidth_ : 0) + borderWidth_ + (inner_ != bvNone ? bevelWidth_ : 0);
    setContentsMargins(margin, margin, margin, margin);
    AlignControls(this);
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QRect rect = this->rect();
    // rect shrinks step by step, by the outer bevel, the border and the inner bevel; the caption
    // goes into what is left.
    drawBevel(painter, rect, outer_, bevelWidth_, palette());
    rect.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawBevel(painter, rect, inner_, bevelWidth_, palette());
    if (!caption_.isEmpty()) {
        Qt::Alignment flags = Qt::AlignVCenter;
        flags |= alignment_ == taLeftJustify ? Qt::AlignLeft : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect, static_cast<int>(flags), StripMnemonic(caption_));
    }
}

// ---------------------------------------------------------------------------------------
TBevel::TBevel(QWidget* parent, const QString& name) : TWidgetControl<QWidget>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    SetDefaultBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    update();
}

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    update();
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor first = palette().color(style_ == bsLowered ? QPalette::Dark : QPalette::Light);
    const QColor second = palette().color(style_ == bsLowered ? QPalette::Light : QPalette::Dark);
    // rect() ends on the last pixel (right() is width - 1), so the lines stand on its
    // edges as they are. A stroked drawRect covers one pixel more than its rectangle: the
    // frame's rectangles are one pixel smaller.
    const QRect r = rect();
    auto line = [&painter](const QColor& color, QPoint from, QPoint to) {
        painter.setPen(color);
        painter.drawLine(from, to);
    };
    switch (shape_) {
    case bsBox:
        line(first, r.topLeft(), r.topRight());
        line(first, r.topLeft(), r.bottomLeft());
        line(second, r.bottomLeft(), r.bottomRight());
        line(second, r.topRight(), r.bottomRight());
        break;
    case bsFrame:
        painter.setPen(first);
        // In a bevel 50 wide the first frame covers columns 0 to 48 and the second 1 to 49, so
        // together they fill the area and look like a groove or a ridge. Where they cross, the
        // second colour wins.
        painter.drawRect(r.adjusted(0, 0, -2, -2));
        painter.setPen(second);
        painter.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    case bsTopLine:
        line(first, r.topLeft(), r.topRight());
        line(second, r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        break;
    case bsBottomLine:
        line(first, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
        line(second, r.bottomLeft(), r.bottomRight());
        break;
    case bsLeftLine:
        line(first, r.topLeft(), r.bottomLeft());
        line(second, r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        break;
    case bsRightLine:
        line(first, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
        line(second, r.topRight(), r.bottomRight());
        break;
    case bsSpacer: break;
    }
}

// ---------------------------------------------------------------------------------------
TImage::TImage(QWidget* parent, const QString& name) : TWidgetControl<QLabel>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    SetDefaultBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    render();
}

// Loads into a local pixmap first, so a file that cannot be read leaves the present picture in
// place.
bool TImage::LoadFromFile(const QString& fileName) {
    QPixmap picture;
    if (!picture.load(fileName))
        return false;
    SetPicture(picture);
    return true;
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    render();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    render();
}

void TImage::SetProportional(bool proportional) {
    proportional_ = proportional;
    render();
}

void TImage::resizeEvent(QResizeEvent* event) {
    TWidgetControl<QLabel>::resizeEvent(event);
    render();
}

// picture_ keeps the picture at its own size and each scaled pixmap is made from it, so repeated
// resizing does not blur it further. Proportional counts only together with stretch: a 200x100
// picture in a 105x105 image becomes 105x52 with it and 105x105 without.
void TImage::render() {
    setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (picture_.isNull() || size().isEmpty()) {
        setPixmap(picture_);
        return;
    }
    if (stretch_)
        setPixmap(picture_.scaled(size(), proportional_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation));
    else
        setPixmap(picture_);
}

// ---------------------------------------------------------------------------------------
TSpeedButton::TSpeedButton(QWidget* parent, const QString& name) : TWidgetControl<QToolButton>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetDefaultBounds(0, 0, 23, 22);
    connect(this, &QAbstractButton::clicked, this, [this] { Guard([this] { Click(); }); });
}

void TSpeedButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
}

// A glyph puts the caption under it, whatever layout was chosen before, so
// SetLayoutGlyphTop(false) has to come after SetGlyph(). A null icon goes back to text alone.
void TSpeedButton::SetGlyph(const QIcon& glyph) {
    setIcon(glyph);
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    fitGlyph();
}

void TSpeedButton::SetLayoutGlyphTop(bool top) {
    if (!icon().isNull())
        setToolButtonStyle(top ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    fitGlyph();
}

void TSpeedButton::resizeEvent(QResizeEvent* event) {
    TWidgetControl<QToolButton>::resizeEvent(event);
    fitGlyph();
}

// The height needed for a glyph with one caption line below it. With a frame of 2, a glyph of 16
// and a font height of 13 it is 4 + 16 + 4 + 13 = 37. fitGlyph() passes 0 to learn what is taken
// before any glyph.
int CaptionUnderGlyphHeight(const QToolButton& button, int glyphHeight) {
    QStyleOptionToolButton option;
    option.initFrom(&button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    return 2 * frame + glyphHeight + 4 + button.fontMetrics().height();
}

// glyphSize_ is the size asked for and fittedSize_ the one last applied; keeping both lets a
// shrunk glyph grow back. With 21 pixels taken by frame and caption, a 32-pixel glyph becomes
// 19x19 in a button 40 high and returns to 32 at a height of 60. With less than 8 pixels of room
// it is not shrunk.
void TSpeedButton::fitGlyph() {
    // A size other than the last one fitted was given since (the screen's own).
    if (iconSize() != fittedSize_)
        glyphSize_ = iconSize();
    QSize size = glyphSize_;
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !icon().isNull() && !text().isEmpty()) {
        const int room = height() - CaptionUnderGlyphHeight(*this, 0);
        if (room >= 8 && room < size.height())
            size = QSize(room, room);
    }
    fittedSize_ = size;
    if (size != iconSize())
        setIconSize(size);
}

void TSpeedButton::SetGroupIndex(int group) {
    groupIndex_ = group;
    setCheckable(group != 0);
}

// Does nothing for a button without a group. Putting one down raises the others of its group under
// the same parent; raising one leaves the others alone, so a whole group may be up.
void TSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0)
        return;
    setChecked(down);
    if (!down || parentWidget() == nullptr)
        return;
    for (TControl* sibling : ChildControls(parentWidget())) {
        auto* button = dynamic_cast<TSpeedButton*>(sibling);
        if (button != nullptr && button != this && button->groupIndex_ == groupIndex_)
            button->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------
TToolBar::TToolBar(QWidget* parent, const QString& name) : TWidgetControl<QFrame>(parent, name) {
    setAutoFillBackground(true);
    SetDefaultBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::SetButtonWidth(int width) {
    buttonWidth_ = width;
    Arrange();
}

void TToolBar::SetButtonHeight(int height) {
    buttonHeight_ = height;
    Arrange();
}

// Places the visible children from left to right without gaps, in the order of their designed left
// edges. The designed bounds are used because this pass moves the children itself; the stable sort
// keeps equal ones in the order ChildControls() gave.
void TToolBar::Arrange() {
    // Placing children can bring events back here, so a nested call returns at once.
    if (arranging_)
        return;
    arranging_ = true;
    auto controls = ChildControls(this);
    std::stable_sort(controls.begin(), controls.end(), [](TControl* a, TControl* b) {
        return a->DesignedBounds().left() < b->DesignedBounds().left();
    });
    int x = 0;
    for (TControl* control : controls) {
        if (!control->Visible())
            continue;
        const ControlKind kind = control->Kind();
        const bool button = kind == ControlKind::SpeedButton || kind == ControlKind::ToolButton;
        int width = control->Width();
        int height = control->Height();
        if (kind == ControlKind::ToolButton) {
            const auto* tool = static_cast<TToolButton*>(control);
            const bool separator = tool->Style() == tbsSeparator || tool->Style() == tbsDivider;
            if (!separator && !control->SizeSet())
                width = buttonWidth_;
            height = buttonHeight_;
        } else if (button) {
            if (!control->SizeSet())
                width = buttonWidth_;
            // A caption wider than its button widens it, as the plant's bars fit their
            // buttons to their captions.
            const auto* speed = static_cast<const QToolButton*>(control->Widget());
            // A caption 40 pixels wide needs 48, so a button width of 23 gives way to 48.
            if (const QString caption = StripMnemonic(speed->text()); !caption.isEmpty())
                width = std::max(width, speed->fontMetrics().horizontalAdvance(caption) + 8);
            height = buttonHeight_;
        }
        // Buttons start at the top; other controls are centred on the button height. With a button
        // height of 22 an 18-pixel control starts at 2, and one taller than 22 starts at 0.
        const int top = button ? 0 : std::max(0, (buttonHeight_ - height) / 2);
        control->Widget()->setGeometry(x, top, width, height);
        x += width;
    }
    arranging_ = false;
}

bool TToolBar::event(QEvent* event) {
    const bool result = TWidgetControl<QFrame>::event(event);
    // Qt sends ChildAdded while the child's constructor is still running. ChildPolished comes once
    // the child is built, when its kind and bounds can be asked.
    if (event->type() == QEvent::ChildRemoved || event->type() == QEvent::ChildPolished)
        Arrange();
    return result;
}

void TToolBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Arrange();
}

// ---------------------------------------------------------------------------------------
TToolButton::TToolButton(QWidget* parent, const QString& name) : TWidgetControl<QToolButton>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetDefaultBounds(0, 0, 23, 22);
    connect(this, &QAbstractButton::clicked, this, [this] { Guard([this] { Click(); }); });
}

void TToolButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(caption);
}

// A separator or divider is disabled so that it cannot be clicked, and is 8 wide unless a size was
// set; Arrange() keeps that width instead of the bar's button width.
void TToolButton::SetStyle(TToolButtonStyle style) {
    style_ = style;
    const bool separator = style == tbsSeparator || style == tbsDivider;
    setEnabled(!separator);
    setCheckable(style == tbsCheck);
    if (separator && !SizeSet())
        SetDefaultSize(8, Height());
    update();
}

void TToolButton::paintEvent(QPaintEvent* event) {
    if (style_ == tbsSeparator)
        return;
    if (style_ == tbsDivider) {
        QPainter painter(this);
        // At a width of 8 the dark line stands at column 3 and the light one at column 4, both
        // leaving two pixels free above and below.
        const int x = width() / 2 - 1;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x, 2, x, height() - 3);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x + 1, 2, x + 1, height() - 3);
        return;
    }
    QToolButton::paintEvent(event);
}

// ---------------------------------------------------------------------------------------
TPageControl::TPageControl(QWidget* parent, const QString& name) : TWidgetControl<QTabWidget>(parent, name) {
    SetDefaultBounds(0, 0, 289, 193);
    setDocumentMode(false);
    tabBar()->installEventFilter(this);
    // OnShow also follows page changes made in code. OnChange is held back while settingPage_ is
    // set, so SetActivePage() and the adding, removing or hiding of tabs do not raise it.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        auto* page = dynamic_cast<TTabSheet*>(widget(index));
        if (page != nullptr && page->OnShow)
            Guard([page] { page->OnShow(page); });
        if (!settingPage_ && OnChange)
            Guard([this] { OnChange(this); });
    });
}

// Pages that are still children are destroyed later, by the base class, when pages_ is already
// gone. Clearing their back pointer keeps ~TTabSheet() from touching it.
TPageControl::~TPageControl() {
    for (TTabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

TTabSheet* TPageControl::ActivePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }

// A null page or one with a hidden tab is ignored.
void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == nullptr || !page->TabVisible())
        return;
    settingPage_ = true;
    setCurrentWidget(page);
    settingPage_ = false;
}

int TPageControl::ActivePageIndex() const {
    TTabSheet* page = ActivePage();
    return page != nullptr ? page->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index >= 0 && index < PageCount())
        SetActivePage(Pages(index));
}

TControl* TPageControl::Controls(int index) const { return Pages(index); }

void TPageControl::SetTabStyle(TTabStyle style) {
    tabStyle_ = style;
    // Flat buttons: no frame around the page and the tab bar drawn without its base.
    const bool flat = style == TTabStyle::FlatButtons;
    setDocumentMode(flat);
    tabBar()->setDrawBase(!flat);
    LayoutChildren();
}

// Gives the pages their size even before the widget is shown, so their controls can be placed
// while the screen is being built. The style is asked for the contents rectangle because
// QTabWidget may put off its own layout until it is visible.
void TPageControl::LayoutChildren() {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    if (QWidget* stack = pages_.empty() ? nullptr : pages_.front()->parentWidget(); stack != nullptr && !isVisible())
        stack->setGeometry(contents);
    for (TTabSheet* page : pages_) {
        if (page->size() != contents.size())
            page->setGeometry(QRect(QPoint(0, 0), contents.size()));
        // Qt holds back the resize event of a hidden widget until it is shown, so the controls on
        // hidden pages are aligned by hand.
        if (!page->isVisible())
            AlignControls(page);
    }
}

// Called from the constructor of TTabSheet. The first tab added becomes current at once, and
// settingPage_ keeps that from raising OnChange.
void TPageControl::addPage(TTabSheet* page) {
    pages_.push_back(page);
    settingPage_ = true;
    addTab(page, page->Caption());
    settingPage_ = false;
    LayoutChildren();
}

// Taking out the current tab makes Qt choose another, which must not look like the user's choice.
// removeTab() does not delete the page.
void TPageControl::removePage(TTabSheet* page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    const int index = indexOf(page);
    if (index >= 0) {
        settingPage_ = true;
        removeTab(index);
        settingPage_ = false;
    }
}

// A page that has no tab is skipped. Hiding the current tab makes Qt move to another one, hence
// settingPage_.
void TPageControl::updateTab(TTabSheet* page) {
    const int index = indexOf(page);
    if (index < 0)
        return;
    setTabText(index, page->Caption());
    settingPage_ = true;
    setTabVisible(index, page->TabVisible());
    settingPage_ = false;
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = tabBar()->tabAt(mouse->position().toPoint());
        if (index >= 0 && index != currentIndex() && OnChanging) {
            // allow starts as true, so a handler that leaves it alone permits the change; a false
            // result from Guard() refuses it as well. Returning true swallows the press, and the
            // present page stays. A press on the current tab or beside the tabs asks nothing.
            bool allow = true;
            if (!Guard([this, &allow] { OnChanging(this, allow); }) || !allow)
                return true;
        }
    }
    return TWidgetControl<QTabWidget>::eventFilter(watched, event);
}

// pageControl must not be null. The page appends itself as the last tab, so the order of creation
// is the order of the tabs.
TTabSheet::TTabSheet(TPageControl* pageControl, const QString& name)
    : TWidgetControl<QWidget>(pageControl, name), pageControl_(pageControl) {
    pageControl->addPage(this);
}

// Only pages_ is updated here; QTabWidget drops the tab itself when the page widget is destroyed.
// pageControl_ is null when the page control went first.
TTabSheet::~TTabSheet() {
    if (pageControl_ != nullptr)
        pageControl_->pages_.erase(std::remove(pageControl_->pages_.begin(), pageControl_->pages_.end(), this),
                                   pageControl_->pages_.end());
}

void TTabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    if (pageControl_ != nullptr)
        pageControl_->updateTab(this);
}

void TTabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    if (pageControl_ != nullptr)
        pageControl_->updateTab(this);
}

// Hidden tabs count too, so hiding a tab does not shift the index of those after it.
int TTabSheet::PageIndex() const {
    return pageControl_ != nullptr ? pageControl_->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

void TTabSheet::SetEnabled(bool enabled) { TControl::SetEnabled(enabled); }

// ---------------------------------------------------------------------------------------
TStatusBar::TStatusBar(QWidget* parent, const QString& name) : TWidgetControl<QFrame>(parent, name) {
    SetDefaultBounds(0, 0, 200, 19);
    SetAlign(alBottom);
}

void TStatusBar::AddPanel(int width, const QString& text) {
    panels_.push_back({width, text});
    update();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index >= 0 && index < PanelCount()) {
        panels_[static_cast<size_t>(index)].text = text;
        update();
    }
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < PanelCount() ? panels_[static_cast<size_t>(index)].text : QString();
}

void TStatusBar::SetSimplePanel(bool simple) {
    simplePanel_ = simple;
    update();
}

void TStatusBar::SetSimpleText(const QString& text) {
    simpleText_ = text;
    update();
}

void TStatusBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    auto panel = [this, &painter](QRect rect, const QString& text) {
        // drawBevel() shrinks the rectangle it is given, so it gets a local one, and the text goes
        // inside what is left.
        QRect frame = rect.adjusted(0, 2, -2, -1);
        drawBevel(painter, frame, bvLowered, 1, palette());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(frame.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    if (simplePanel_ || panels_.empty()) {
        panel(rect(), simpleText_);
        return;
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        // The last panel takes what is left, whatever its own width: with widths 80, 50 and 30 on
        // a bar 200 wide it gets 200 - 130 = 70. The clamp to 0 covers earlier panels that already
        // fill the bar.
        const bool last = i + 1 == panels_.size();
        const int w = last ? std::max(0, width() - x) : panels_[i].width;
        panel(QRect(x, 0, w, height()), panels_[i].text);
        x += w;
    }
}

// ---------------------------------------------------------------------------------------
TScrollBox::TScrollBox(QWidget* parent, const QString& name)
    : TWidgetControl<QScrollArea>(parent, name), client_(new ScrollClient) {
    SetDefaultBounds(0, 0, 185, 41);
    setWidget(client_);
    // Qt must not fit the client to the viewport: UpdateExtent() decides its size, and a client
    // larger than the viewport is what gives something to scroll.
    setWidgetResizable(false);
    client_->resize(viewport()->size());
}

int TScrollBox::ControlCount() const { return static_cast<int>(ChildControls(client_).size()); }

TControl* TScrollBox::Controls(int index) const { return ChildControls(client_).at(static_cast<size_t>(index)); }

// The client covers at least the viewport and grows to hold free controls: with a 185x41 viewport,
// a control at 150,10 of size 100x20 makes it 250x41. Aligned controls are left out, since they
// follow the client's size and would keep it from shrinking.
void TScrollBox::UpdateExtent() {
    QRect extent(QPoint(0, 0), viewport()->size());
    for (TControl* control : ChildControls(client_))
        if (control->Visible() && control->Align() == alNone)
            extent = extent.united(control->BoundsRect());
    client_->resize(extent.size());
}

// ---------------------------------------------------------------------------------------
TTimer::TTimer(QObject* owner) : timer_(new QTimer(owner)) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        if (OnTimer) Guard([this] { OnTimer(timer_); });
    });
    apply();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

// start() on a running QTimer begins the wait anew, so setting the interval restarts the count. A
// negative interval becomes 0, which stops the timer.
void TTimer::SetInterval(int milliseconds) {
    interval_ = std::max(milliseconds, 0);
    apply();
}

void TTimer::apply() {
    // A timer without an interval never fires, as on the plant's screens.
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

TGauge::TGauge(QWidget* parent, const QString& name) : TWidgetControl<QProgressBar>(parent, name) {
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    // A new QProgressBar stands below its minimum and shows no text; the 0 makes it a gauge at its
    // start.
    setValue(0);
    SetDefaultBounds(0, 0, 100, 100);
}

// ---------------------------------------------------------------------------------------
TStringGrid::TStringGrid(QWidget* parent, const QString& name) : TWidgetControl<QTableWidget>(parent, name) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    SetDefaultBounds(0, 0, 320, 120);
}

// The arguments are column, row, the reverse of QTableWidget's own order. A cell that was never
// written has no item and reads as empty.
QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it != nullptr ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    // An existing item is reused, so what else it carries, such as its colour or alignment, stays.
    if (QTableWidgetItem* it = item(row, col)) {
        it->setText(text);
        return;
    }
    setItem(row, col, new QTableWidgetItem(text));
}

}  // namespace ui

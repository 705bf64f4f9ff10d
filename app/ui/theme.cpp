/*
 * Gives the whole application a dark look through a style and a set of palettes. The style passes
 * most drawing on to Fusion and itself paints scroll bars, plain frames and the borders of
 * tooltips and check boxes. Those parts take their colours mainly from the constants here, while
 * what Fusion draws follows the palette, so a change of shade may be needed in both places.
 */
#include "app/ui/theme.h"

#include "app/foundation/colors.h"
#include "app/ui/look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace qerl::ui {
namespace {

// Red is in the lowest byte: 0x312D2B has red 0x2B, green 0x2D and blue 0x31.
constexpr ChatColor kCharcoal = 0x312D2B;
constexpr ChatColor kButtonFace = 0x423D3A;
constexpr ChatColor kBorder = 0x4A4542;
constexpr ChatColor kHandle = 0x5E5854;
constexpr ChatColor kActiveHandle = 0x8C8580;
constexpr int kTipMargin = 4;

/// A style that heeds the palette on every desktop, with the parts redrawn that it would lose in the dark.
class DarkStyle final : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle("Fusion") {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar)
            DrawScrollBar(*option, *painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_Frame || element == PE_FrameLineEdit || element == PE_FrameMenu)
            DrawBorder(*option, *painter, element == PE_FrameLineEdit && option->state & State_HasFocus);
        else if (element == PE_PanelTipLabel)
            DrawBorder(*option, *painter, true, ToQColor(kCharcoal));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        // This comes after Fusion has painted the box, so that the new outline covers the old one.
        if (element == PE_IndicatorCheckBox) // Fusion outlines it in a shade of the window's black
            DrawBorder(*option, *painter, option->state & State_HasFocus, {}, kHandle);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ToolTipLabelFrameWidth ? kTipMargin : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return hint == SH_EtchDisabledText ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    // The default brush paints nothing, so a border without a fill leaves the inside as it was.
    static void DrawBorder(const QStyleOption& option, QPainter& painter, bool accented, const QBrush& fill = {},
                           ChatColor plain = kBorder) {
        // The painter belongs to the caller, who must get its pen and brush back unchanged.
        painter.save();
        painter.setPen(ToQColor(accented ? kSelectionColor : plain));
        painter.setBrush(fill);
        // A pen one pixel wide straddles its path, so the path runs through pixel centres: a width
        // of 10 is drawn from 0.5 to 9.5 and stays inside the rectangle.
        painter.drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.restore();
    }

    void DrawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
        // The positions come from the style's own layout, so the painted parts lie where the mouse
        // finds them.
        const auto part = [&](SubControl which) {
            return QRectF(subControlRect(CC_ScrollBar, &option, which, widget));
        };
        painter.save();
        // The groove has the colour of the panes, and must be filled first because the rest is
        // painted over it.
        painter.fillRect(option.rect, option.palette.base());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(option.state & (State_MouseOver | State_Sunken) ? kActiveHandle : kHandle));
        painter.drawRoundedRect(part(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), 4, 4);
        const bool across = option.state & State_Horizontal;
        const QPointF forwards = across ? QPointF(2, 0) : QPointF(0, 2);
        DrawArrow(painter, part(SC_ScrollBarSubLine).center(), -forwards);
        DrawArrow(painter, part(SC_ScrollBarAddLine).center(), forwards);
        painter.restore();
    }

    static void DrawArrow(QPainter& painter, QPointF center, QPointF direction) {
        // Swapping the coordinates gives a perpendicular only because the direction lies along an
        // axis. For (0, 2) the side is (4, 0), which makes a triangle that points down, 8 wide and
        // 4 high.
        const QPointF side = 2 * direction.transposed();
        painter.drawPolygon(QPolygonF({center + direction, center - direction + side, center - direction - side}));
    }
};

QPalette DarkPalette(ChatColor window) {
    const std::pair<QPalette::ColorRole, ChatColor> colors[] = {
        {QPalette::WindowText, kWhite},       {QPalette::Text, kWhite},
        {QPalette::ButtonText, kWhite},       {QPalette::Base, kPaneBackground},
        {QPalette::AlternateBase, kCharcoal}, {QPalette::Highlight, kSelectionColor},
        {QPalette::HighlightedText, kWhite},  {QPalette::PlaceholderText, kGrey},
        {QPalette::ToolTipBase, kCharcoal},   {QPalette::ToolTipText, kWhite},
        {QPalette::Link, kOwnNameColor},
    };
    // This constructor derives the remaining roles from the two colours; the table then replaces
    // those that need a certain one.
    QPalette palette(ToQColor(kButtonFace), ToQColor(window));
    for (const auto& [role, color] : colors)
        palette.setColor(role, ToQColor(color));
    // Setting a role without a group sets it for all groups, so the disabled colours have to come
    // after the loop above.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(kGrey));
    return palette;
}

} // namespace

void ApplyTheme(bool black) {
    // The application takes ownership of the style.
    QApplication::setStyle(new DarkStyle);
    QPalette palette = DarkPalette(black ? kDarkWindow : kCharcoal);
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, which the application's does not reach.
    QToolTip::setPalette(palette);
    palette.setColor(QPalette::Base, ToQColor(kCharcoal)); // a menu must stand out from the pane below it
    // A palette set for all widgets discards those set for single classes, so the one for menus
    // must come last.
    QApplication::setPalette(palette, "QMenu");
}

} // namespace qerl::ui

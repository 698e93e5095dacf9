#include "window_layout/control_layout.h"

#include "calculation/result_table.h"
#include "storage/gears_table.h"

#include <array>

namespace window_layout {

namespace {

using Kind = ControlKind;
using Held = WindowControls;

constexpr int kGrey = 0xE0E0E0;
constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

constexpr ControlStyle kFrame{.background = kGrey};
// Options show the colour of their frame.
constexpr ControlStyle kOption{};
// Used once in each pair of options: Option5 in Frame3, mm in Frame1 and Impe in Frame2. A second
// one in the same frame would give that frame two starting choices.
constexpr ControlStyle kChosenOption{.selected = true};
// For labels that carry the text "1" from the start without being seen: lang, LSP_CHOIX and
// FILET_CHOIX.
constexpr ControlStyle kHiddenLabel{.hidden = true};
constexpr ControlStyle kHeading{
    .font = FontStyle::Bold10, .background = kGrey, .border = true, .centred = true};
constexpr ControlStyle kGridHeading{
    .font = FontStyle::Bold8, .border = true, .centred = true, .transparent = true};
constexpr ControlStyle kButton{.font = FontStyle::Bold8};
constexpr ControlStyle kGearLetter{.font = FontStyle::Bold10, .centred = true, .transparent = true};
// With no background the rectangle stays unfilled, so where two gears overlap in the diagrams both
// outlines remain visible.
constexpr ControlStyle kGear{.borderWidth = 2};
constexpr ControlStyle kShaft{.dotted = true};
constexpr ControlStyle kCredit{
    .font = FontStyle::Bold10, .background = 0xFFFFFF, .border = true, .centred = true};

// Gives array members their object names: "Gear_set" with 3 becomes Gear_set_3. The name is read
// as Latin-1, so it has to stay within that character set.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

void addTitleArea(std::vector<LayoutEntry> &c)
{
    c.push_back({"Frame3", &Held::Frame3, {}, {300, 150, 2115, 390}, kFrame, {}});
    c.push_back({"Option5",
                 &Held::Option5,
                 &Held::Frame3,
                 {75, 150, 990, 195},
                 kChosenOption,
                 QStringLiteral("Français")});
    c.push_back({"Option6",
                 &Held::Option6,
                 &Held::Frame3,
                 {1200, 150, 840, 195},
                 kOption,
                 QStringLiteral("English")});
    c.push_back({"lang", &Held::lang, {}, {300, 525, 765, 240}, kHiddenLabel, "1"});
    c.push_back({"Avert",
                 &Held::Avert,
                 {},
                 {2550, 75, 6690, 915},
                 {.font = FontStyle::Bold10,
                  .background = 0xFFFF80,
                  .foreground = kRed,
                  .border = true,
                  .centred = true},
                 {}});
    c.push_back({"Sortir", &Held::Sortir, {}, {9375, 225, 1665, 315}, kButton, {}});
}

void addGearList(std::vector<LayoutEntry> &c)
{
    const QStringList initialTeeth = storage::initialGearTexts();
    c.push_back({"GS", &Held::GS, {}, {300, 1125, 10740, 300}, kHeading, {}});
    for (int i = 0; i < static_cast<int>(calculation::kGearSlots); ++i)
        c.push_back({indexed("Gear_set", i),
                     BuiltControl::GearBox{i},
                     {},
                     {300 + 450 * i, 1425, 390, 285},
                     {.centred = true, .readOnly = true, .lockable = true},
                     initialTeeth.at(i)});
    c.push_back({"Data1", &Held::Data1, {}, {375, 1875, 1215, 345}, {}, {}});
    c.push_back({"Set_position",
                 &Held::Set_position,
                 {},
                 {1665, 1920, 660, 240},
                 {.font = FontStyle::Bold8, .centred = true, .transparent = true},
                 {}});
    c.push_back({"Set_add", &Held::Set_add, {}, {2400, 1875, 1665, 315}, kButton, {}});
    c.push_back({"Set_delete", &Held::Set_delete, {}, {4215, 1875, 1665, 315}, kButton, {}});
    c.push_back({"Mod_gear", &Held::Mod_gear, {}, {6150, 1875, 2190, 315}, kButton, {}});
    c.push_back({"Mod_fin", &Held::Mod_fin, {}, {8850, 1875, 2190, 315}, kButton, {}});
}

void addInputs(std::vector<LayoutEntry> &c)
{
    c.push_back({"LSP", &Held::LSP, {}, {300, 2400, 2190, 315}, kHeading, {}});
    c.push_back({"Frame1", &Held::Frame1, {}, {2550, 2250, 2040, 465}, kFrame, {}});
    c.push_back({"mm",
                 &Held::mm,
                 &Held::Frame1,
                 {75, 150, 840, 240},
                 kChosenOption,
                 QStringLiteral("1.5 mm")});
    c.push_back({"tpi", &Held::tpi, &Held::Frame1, {1050, 150, 915, 240}, kOption, {}});
    c.push_back({"LSP_CHOIX", &Held::LSP_CHOIX, {}, {2550, 2700, 915, 240}, kHiddenLabel, "1"});
    // Right of the lead-screw options, in the free space of their row: the lathe's lead screw
    // where it is neither of them, and the command that edits the lathe.
    c.push_back({"LSP_other",
                 &Held::LSP_other,
                 {},
                 {4650, 2400, 1425, 315},
                 {.font = FontStyle::Bold8, .centred = true, .transparent = true, .hidden = true},
                 {}});
    c.push_back({"Lathe_edit", &Held::Lathe_edit, {}, {6150, 2400, 1665, 315}, kButton, {}});
    c.push_back(
        {"Label4",
         &Held::Label4,
         {},
         {8850, 2475, 2190, 1890},
         {.font = FontStyle::Bold8, .background = kRed, .foreground = 0xFFFF00, .border = true},
         {}});
    c.push_back({"TTC", &Held::TTC, {}, {300, 3225, 2190, 315}, kHeading, {}});
    c.push_back({"Pitch", &Held::Pitch, {}, {2550, 3225, 615, 315}, {}, {}});
    c.push_back({"Frame2", &Held::Frame2, {}, {3225, 3075, 2265, 465}, kFrame, {}});
    c.push_back({"Metr", &Held::Metr, &Held::Frame2, {75, 150, 990, 240}, kOption, {}});
    c.push_back({"Impe", &Held::Impe, &Held::Frame2, {1200, 150, 990, 240}, kChosenOption, {}});
    c.push_back(
        {"FILET_CHOIX", &Held::FILET_CHOIX, {}, {3225, 3525, 1065, 240}, kHiddenLabel, "1"});
    // Opens the recent pitches; just under the pitch box, in the free space left of the hint,
    // where a word would not fit. Its tooltip says what it opens.
    c.push_back({"Recent_pitches",
                 &Held::Recent_pitches,
                 {},
                 {2550, 3585, 615, 270},
                 kButton,
                 QStringLiteral("▾")});
    c.push_back({"Calcul",
                 &Held::Calcul,
                 {},
                 {5550, 3225, 1665, 315},
                 {.font = FontStyle::Bold8, .hidden = true},
                 {}});
    c.push_back({"Pr",
                 &Held::Pr,
                 {},
                 {5550, 3075, 2370, 465},
                 {.font = FontStyle::Bold10, .foreground = kRed, .transparent = true},
                 {}});
    c.push_back(
        {"Label3",
         &Held::Label3,
         {},
         {3375, 3975, 3315, 195},
         {.font = FontStyle::Bold8, .background = kGrey, .foreground = kBlue, .sizeToText = true},
         {}});
    // The thread's starts, beside the pitch in the free space right of the command and its
    // prompt; the caption stands above the box, there being no room beside it.
    c.push_back(
        {"Starts_caption", &Held::Starts_caption, {}, {7980, 2850, 780, 315}, kHeading, {}});
    // Every start begins at one start: a number kept from the day before changed leads unseen.
    c.push_back({"Starts", &Held::Starts, {}, {8055, 3225, 615, 315}, {}, QStringLiteral("1")});
    // The lead of several starts, under the box and left of the note, styled as Shown_for.
    c.push_back({"Starts_lead",
                 &Held::Starts_lead,
                 {},
                 {7275, 3555, 1515, 405},
                 {.font = FontStyle::Bold8, .transparent = true, .hidden = true},
                 {}});
    // Opens the threading chart; in the free space left of the hint, the width of the headings.
    c.push_back({"Chart", &Held::Chart, {}, {300, 3915, 2190, 315}, kButton, {}});
    // What a thread's name read as, or the threads of the pitch calculated: under the unit, right
    // of the recent pitches' button, clear of the stored unit choice and just above the hint,
    // styled as the lead of several starts.
    c.push_back({"Thread_names",
                 &Held::Thread_names,
                 {},
                 {3225, 3780, 3990, 195},
                 {.font = FontStyle::Bold8, .transparent = true, .hidden = true},
                 {}});
    // Names a thread from a measurement; under the chart's command and as wide, above the
    // diagrams.
    c.push_back({"Identify", &Held::Identify, {}, {300, 4290, 2190, 315}, kButton, {}});
}

// The bracket from the hint down to the B and C headings.
void addBracket(std::vector<LayoutEntry> &c)
{
    // The two uprights stand at 3375 and 3825, each 45 twips left of the middle of its heading
    // (B's is 3225 + 195 = 3420). Moving those columns in addResultGrid means moving these lines
    // too.
    c.push_back({"Line4", Kind::Line, {}, {3375, 4200, 3825, 4200}, {}, {}});
    c.push_back({"Line3_0", Kind::Line, {}, {3375, 4200, 3375, 4425}, {}, {}});
    c.push_back({"Line3_1", Kind::Line, {}, {3825, 4200, 3825, 4425}, {}, {}});
    // Each arrowhead is two strokes that rise 75 twips from the tip, one to either side. The tips
    // at 4425 stop 75 above the headings.
    c.push_back({"Line1_0", Kind::Line, {}, {3375, 4425, 3300, 4350}, {}, {}});
    c.push_back({"Line2_0", Kind::Line, {}, {3375, 4425, 3450, 4350}, {}, {}});
    c.push_back({"Line1_1", Kind::Line, {}, {3825, 4425, 3750, 4350}, {}, {}});
    c.push_back({"Line2_1", Kind::Line, {}, {3825, 4425, 3900, 4350}, {}, {}});
}

void addResultGrid(std::vector<LayoutEntry> &c)
{
    static const std::array<int, 4> gearHeadings = {4, 5, 11, 12};
    static const std::array<int, 4> gearLefts = {2775, 3225, 3675, 4125};
    static const std::array<const char *, 4> letters = {"A", "B", "C", "D"};
    for (size_t g = 0; g < 4; ++g)
        c.push_back({indexed("Label1", gearHeadings[g]),
                     Kind::Label,
                     {},
                     {gearLefts[g], 4500, 390, 240},
                     kGridHeading,
                     letters[g]});
    c.push_back({"Label1_13", Kind::Label, {}, {4575, 4500, 915, 240}, kGridHeading, "+/- %"});
    c.push_back({"RP", &Held::RP, {}, {5550, 4500, 1065, 240}, kGridHeading, {}});
    static const std::array<RowBox, 4> gearColumns = {RowBox::Gear_A, RowBox::Gear_B,
                                                      RowBox::Gear_C, RowBox::Gear_D};
    for (int r = 0; r < kGridRows; ++r) {
        const int top = 4800 + 375 * r;
        const auto addBox = [&c, r, top](RowBox box, int left, int width, int height,
                                         ControlStyle style) {
            c.push_back({indexed(rowBoxName(box), r),
                         BuiltControl::GridBox{r, box},
                         {},
                         {left, top, width, height},
                         style,
                         {}});
        };
        addBox(RowBox::Numero, 2250, 390, 300, {.readOnly = true});
        for (size_t g = 0; g < 4; ++g)
            addBox(gearColumns[g], gearLefts[g], 390, 315, {.readOnly = true});
        addBox(RowBox::Marge, 4575, 915, 315, {.readOnly = true});
        addBox(RowBox::Real_pitch, 5550, 1065, 315, {.centred = true, .readOnly = true});
    }
    // The indicators lie behind the scroll bar and show as a coloured frame around it.
    c.push_back({"temoin_attend",
                 &Held::temoin_attend,
                 {},
                 {6675, 4500, 540, 3615},
                 {.background = kRed, .borderWidth = 2},
                 {}});
    c.push_back({"temoin_OK",
                 &Held::temoin_OK,
                 {},
                 {6675, 4500, 540, 3615},
                 {.background = 0x00FF00, .hidden = true, .borderWidth = 2},
                 {}});
    c.push_back({"VScroll1", &Held::VScroll1, {}, {6825, 4800, 240, 3315}, {}, {}});
    // Under the grid, in the band below the diagrams and the credits.
    c.push_back({"No_result",
                 &Held::No_result,
                 {},
                 {2250, 8175, 4365, 240},
                 {.font = FontStyle::Bold8, .transparent = true, .hidden = true},
                 {}});
    // The trains left out for not mounting, in No_result's place: that one shows only when
    // no train does, and then this one says why instead.
    c.push_back({"Unmounted",
                 &Held::Unmounted,
                 {},
                 {2250, 8175, 4365, 240},
                 {.font = FontStyle::Bold8, .transparent = true, .hidden = true},
                 {}});
    // What a stale grid still shows; right of No_result, under the indicator and the credits.
    c.push_back({"Shown_for",
                 &Held::Shown_for,
                 {},
                 {6675, 8160, 4365, 420},
                 {.font = FontStyle::Bold8, .transparent = true, .hidden = true},
                 {}});
}

// Draws two gear trains from rectangles: on the left A, B and D in one line, on the right A
// driving B, with C beside B and meshing with D. Gears that mesh overlap by 90 twips, as A ends at
// 4800 + 765 = 5565 and B starts at 5475.
void addDiagrams(std::vector<LayoutEntry> &c)
{
    struct Gear
    {
        // The number after Shape1_, kept in the table because it does not follow the drawing
        // order.
        int shape;
        TwipRect rect;
        // The number after Label1_ for this gear's letter, independent of the shape's number.
        int letter;
        int letterLeft;
        int letterTop;
        const char *text;
    };
    static const std::array<Gear, 7> gears = {{
        {1, {450, 4800, 240, 765}, 3, 675, 4875, "A"},
        {0, {450, 5475, 240, 1215}, 2, 675, 5775, "B"},
        {5, {450, 6600, 240, 1515}, 0, 225, 7050, "D"},
        {4, {1575, 4800, 240, 765}, 7, 1800, 4875, "A"},
        {6, {1575, 5475, 240, 1215}, 8, 1800, 5775, "B"},
        {2, {1350, 5625, 240, 915}, 9, 1125, 5775, "C"},
        {3, {1350, 6450, 240, 1665}, 10, 1125, 6975, "D"},
    }};
    // A shaft is centred on its gear's height: the left D has its middle at 6600 + 757.5 = 7357.5,
    // and so has its shaft at 7275 + 82.5. Resizing a gear means moving its shaft. Shape2_4 is
    // wider, 915, because it runs through both B and C.
    struct Shaft
    {
        int shape;
        TwipRect rect;
    };
    static const std::array<Shaft, 6> shafts = {{
        {3, {225, 5100, 690, 165}},
        {1, {225, 6000, 690, 165}},
        {0, {225, 7275, 690, 165}},
        {2, {1350, 5100, 690, 165}},
        {4, {1125, 6000, 915, 165}},
        {5, {1125, 7200, 690, 165}},
    }};
    // Three passes rather than one per gear, so that the shafts lie over every gear and the
    // letters over both.
    for (const Gear &g : gears)
        c.push_back({indexed("Shape1", g.shape), Kind::Shape, {}, g.rect, kGear, {}});
    for (const Shaft &s : shafts)
        c.push_back({indexed("Shape2", s.shape), Kind::Shape, {}, s.rect, kShaft, {}});
    for (const Gear &g : gears)
        c.push_back({indexed("Label1", g.letter),
                     Kind::Label,
                     {},
                     {g.letterLeft, g.letterTop, 240, 240},
                     kGearLetter,
                     g.text});
}

void addCredits(std::vector<LayoutEntry> &c)
{
    c.push_back({"Frame4", &Held::Frame4, {}, {7275, 4425, 3765, 3690}, kFrame, {}});
    c.push_back({"Label2_0",
                 Kind::Label,
                 &Held::Frame4,
                 {150, 225, 3465, 315},
                 kCredit,
                 QStringLiteral("Gearcalc")});
    ControlStyle address = kCredit;
    address.foreground = kBlue;
    c.push_back({"Label2_1", &Held::Label2_1, &Held::Frame4, {150, 600, 3465, 315}, address, {}});
    c.push_back({"Label2_2", &Held::Label2_2, &Held::Frame4, {150, 975, 3465, 315}, kCredit, {}});
    c.push_back({"Label2_3", &Held::Label2_3, &Held::Frame4, {150, 1350, 3465, 1515}, kCredit, {}});
    ControlStyle apology = kCredit;
    apology.font = FontStyle::Default;
    c.push_back({"Label2_4", &Held::Label2_4, &Held::Frame4, {150, 2925, 3465, 690}, apology, {}});
}

} // namespace

// Each call builds a fresh list that the caller owns. Reordering entries changes what covers what,
// even when no place changes.
std::vector<LayoutEntry> controlLayout()
{
    std::vector<LayoutEntry> controls;
    addTitleArea(controls);
    addGearList(controls);
    addInputs(controls);
    addBracket(controls);
    addResultGrid(controls);
    addDiagrams(controls);
    addCredits(controls);
    return controls;
}

} // namespace window_layout

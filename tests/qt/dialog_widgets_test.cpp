// Dialog 110 as widgets: places in pixels, fonts, captions, lists, fields,
// grid headings and widths, and the widgets following the dialog model.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <tuple>
#include <vector>

#include "resources/ids.h"
#include "toolkit/qt/dialog_units.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/image_canvas.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

using DialogWidgetsTest = WindowFixture;

TEST_F(DialogWidgetsTest, ControlsStandWhereTheDialogUnitsPutThem) {
  // x px = DU * 1.5, y px = DU * 1.625, each rounded half away from zero.
  struct Case {
    int id;
    QRect rect;
  };
  const std::vector<Case> cases = {
      {1019, {324, 23, 675, 488}},    // 216, 14, 450 x 300
      {1014, {20, 39, 270, 787}},     // 13, 24, 180 x 484
      {1024, {99, 13, 105, 20}},      // 66, 8, 70 x 12
      {1017, {324, 553, 1068, 117}},  // 216, 340, 712 x 72
      {1021, {660, 527, 150, 20}},    // 440, 324, 100 x 12
      {1007, {1194, 39, 201, 470}},   // 796, 24, 134 x 289
      {1011, {366, 709, 987, 117}},   // 244, 436, 658 x 72
      {1031, {1016, 471, 162, 23}},   // 677, 290, 108 x 14
      {1034, {1035, 254, 120, 23}},   // 690, 156, 80 x 14
      {1035, {1035, 325, 120, 24}},   // 690, 200, 80 x 15
      {1041, {1065, 111, 60, 23}},    // 710, 68, 40 x 14
      {1022, {957, 536, 75, 16}},     // 638, 330, 50 x 10
      {1038, {1023, 299, 147, 20}},   // 682, 184, 98 x 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(ui().control(c.id), nullptr);
    EXPECT_EQ(ui().control(c.id)->geometry(), c.rect);
  }
  // A drop-down list is one line high when closed; its resource height is the open list's.
  QComboBox* model = ui().list(id::LIST_MODEL);
  EXPECT_EQ(model->pos(), QPoint(1035, 39));
  EXPECT_EQ(model->width(), 120);
  EXPECT_LT(model->height(), du_y(52) - du_y(24));  // clear of the caption below it
  EXPECT_GE(model->maxVisibleItems(), 9);
  QComboBox* species = ui().list(id::LIST_SPECIES);
  EXPECT_EQ(species->geometry().topLeft(), QPoint(1016, 397));
  EXPECT_EQ(species->width(), 162);
  EXPECT_LT(species->geometry().bottom(), du_y(272));  // above "Header Prefix"
}

TEST_F(DialogWidgetsTest, EveryCaptionIsCentredSunkenAndAboveItsControl) {
  const std::vector<std::pair<int, int>> above = {{1032, 1036}, {1037, 1034}, {1038, 1035}, {1042, 1041},
                                                  {1002, 1003}, {1033, 1043}, {1030, 1031}, {1024, 1014},
                                                  {1021, 1017}, {1005, 1007}, {1006, 1011}};
  for (auto [caption, control] : above) {
    SCOPED_TRACE(caption);
    QLabel* label = ui().caption(caption);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->frameShadow(), QFrame::Sunken);
    EXPECT_NE(label->frameShape(), QFrame::NoFrame);
    const QRect c = ui().control(control)->geometry();
    EXPECT_LE(label->geometry().bottom(), c.top());
    // Over the control, horizontally.
    EXPECT_LT(label->geometry().left(), c.right());
    EXPECT_GT(label->geometry().right(), c.left());
  }
  const std::vector<std::pair<int, const char*>> texts = {{1024, "Data Set"},
                                                          {1021, "Model Parameters"},
                                                          {1002, "Model Option"},
                                                          {1005, "Prediction Line"},
                                                          {1030, "Header Prefix"},
                                                          {1032, "logLikelihood"},
                                                          {1006, "Optimization History"},
                                                          {1037, "Akaike Info. Crit."},
                                                          {1042, "Converge Flag"},
                                                          {1022, "LCL Flags"},
                                                          {1023, "UCL Flags"},
                                                          {1033, "Species"},
                                                          {1038, "Akaike Info. Crit. Null"}};
  for (auto [id, text] : texts) EXPECT_EQ(ui().caption(id)->text(), QString::fromLatin1(text)) << id;
}

TEST_F(DialogWidgetsTest, FontsAreTheResourcesSizesAndWeightsOnAnInstalledSansFace) {
  struct Case {
    int id;
    int pixels;
    bool bold;
  };
  // 10 pt is 13 pixels at 96 dpi, the 8-pt dialog font 11.
  const std::vector<Case> cases = {{1024, 13, true}, {1014, 13, true}, {1017, 13, true},  {1003, 13, true},
                                   {1031, 13, true}, {1034, 13, true}, {1043, 13, false}, {1041, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const QFont f = ui().control(c.id)->font();
    EXPECT_EQ(f.pixelSize(), c.pixels);
    EXPECT_EQ(f.bold(), c.bold);
    EXPECT_FALSE(f.italic());
    const QString face = QFontInfo(f).family();
    EXPECT_TRUE(face == QStringLiteral("Liberation Sans") || face == QStringLiteral("DejaVu Sans"))
        << face.toStdString();
  }
}

TEST_F(DialogWidgetsTest, ListsStartWithTheirItemsAndDefaults) {
  QComboBox* model = ui().list(id::LIST_MODEL);
  ASSERT_EQ(model->count(), 9);
  const char* names[] = {"ModelA", "ModelB", "ModelC", "ModelD", "ModelE", "", "", "", ""};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(model->itemText(i), QString::fromLatin1(names[i])) << i;
  EXPECT_EQ(model->currentIndex(), 1);
  EXPECT_EQ(model->currentText(), QStringLiteral("ModelB"));
  EXPECT_TRUE(model->isEditable());

  QComboBox* species = ui().list(id::LIST_SPECIES);
  const char* kinds[] = {"Ceriodaphnia dubia",     "Pimephales promelas",    "Hyalella azteca",
                         "Chironomus dilutus",     "Lumbriculus variegatus", "Lymnaea stagnalis",
                         "Neocloeon triangulifer", "Lampsilis siliquoidea"};
  ASSERT_EQ(species->count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(species->itemText(i), QString::fromLatin1(kinds[i])) << i;
  EXPECT_EQ(species->currentIndex(), -1);
  EXPECT_TRUE(species->currentText().isEmpty());
  EXPECT_TRUE(species->isEditable());
}

TEST_F(DialogWidgetsTest, FieldsAreCentredAndOnlyTheHeaderPrefixTakesInput) {
  for (int id : {1034, 1035, 1036, 1041}) {
    SCOPED_TRACE(id);
    QLineEdit* f = ui().field(id);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isReadOnly());
    EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(f->text().isEmpty());
  }
  QLineEdit* prefix = ui().field(id::FIELD_HDRPREFIX);
  EXPECT_FALSE(prefix->isReadOnly());
  EXPECT_EQ(prefix->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(prefix->text().isEmpty());
  type(prefix, QString(80, QLatin1Char('X')));
  std::string text;
  dialog().WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, std::string(75, 'X'));
  // Typing into a result field changes nothing.
  type(ui().field(id::FIELD_AIC), QStringLiteral("12"));
  EXPECT_TRUE(ui().field(id::FIELD_AIC)->text().isEmpty());
}

// The header prefix takes 75 characters as the reader counts them: an emoji
// (two UTF-16 units), a letter with a combining accent, a flag or a joined
// emoji sequence is one, and none is cut in half, typed or pasted.
TEST_F(DialogWidgetsTest, TheHeaderPrefixTakesSeventyFiveWholeCharacters) {
  const struct {
    const char* name;
    QString character;
    bool pasted;
  } cases[] = {
      {"emoji typed", QStringLiteral("😀"), false},
      {"emoji pasted", QStringLiteral("😀"), true},
      {"accented letters pasted", QStringLiteral("e\u0301"), true},
      {"flags pasted", QStringLiteral("🇩🇪"), true},
      {"emoji families pasted", QStringLiteral("👨\u200D👩\u200D👧\u200D👦"), true},
  };
  QLineEdit* prefix = ui().field(id::FIELD_HDRPREFIX);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefix->clear();
    const QString eighty = c.character.repeated(80);
    if (c.pasted) {
      QApplication::clipboard()->setText(eighty);
      press(prefix, Qt::Key_V, Qt::ControlModifier);
    } else {
      for (int k = 0; k < 80; ++k) press(prefix, 0, Qt::NoModifier, c.character);
    }
    const QString kept = c.character.repeated(75);
    EXPECT_EQ(prefix->text(), kept);
    std::string text;
    dialog().WDialogGetString(id::FIELD_HDRPREFIX, text);
    EXPECT_EQ(text, kept.toStdString());
  }
  // A combining accent typed after the 75th letter joins it.
  prefix->clear();
  type(prefix, QString(75, QLatin1Char('e')));
  press(prefix, 0, Qt::NoModifier, QStringLiteral("\u0301"));
  type(prefix, QStringLiteral("e"));
  EXPECT_EQ(prefix->text(), QString(74, QLatin1Char('e')) + QStringLiteral("e\u0301"));
}

TEST_F(DialogWidgetsTest, WhatDoesNotFitInTheHeaderPrefixIsLeftOutOfWhatWasPutIn) {
  QLineEdit* prefix = ui().field(id::FIELD_HDRPREFIX);
  type(prefix, QString(70, QLatin1Char('X')));
  prefix->setCursorPosition(10);
  QApplication::clipboard()->setText(QStringLiteral("😀").repeated(10));
  press(prefix, Qt::Key_V, Qt::ControlModifier);
  const QString full =
      QString(10, QLatin1Char('X')) + QStringLiteral("😀").repeated(5) + QString(60, QLatin1Char('X'));
  EXPECT_EQ(prefix->text(), full);
  EXPECT_EQ(prefix->cursorPosition(), 20);
  std::string text;
  dialog().WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, full.toStdString());
  // Full: a typed letter is refused, and what was typed before can still be undone.
  prefix->clear();
  const QString letters(75, QLatin1Char('X'));
  type(prefix, letters);
  type(prefix, QStringLiteral("y"));
  EXPECT_EQ(prefix->text(), letters);
  press(prefix, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(prefix->text(), letters);
}

TEST_F(DialogWidgetsTest, GridsTakeHeadingsWidthsAndScrollBarsFromTheirTemplates) {
  struct Case {
    int id;
    std::vector<const char*> headings;
    std::vector<int> units;  // template units, 2 pixels each
    int label_width;         // dialog units at 1.5 pixels; 0 hidden
    bool vscroll;
  };
  const std::vector<Case> cases = {
      {1014, {"logCa", "logTotIon"}, {53, 53}, 27, true},
      {1007, {"logCa", "logTotIon"}, {45, 45}, 0, true},
      {1011,
       {"Iter#", "P1Lo", "P1Hi", "P2Lo", "P2Hi", "P3Lo", "P3Hi", "P4Lo", "P4Hi", "LikeBest", "LikeWorst"},
       {28, 45, 45, 45, 45, 45, 45, 45, 45, 50, 50},
       0,
       true},
      {1017,
       {"Guess", "InitSpread", "ParmMin", "ParmMax", "ParmEst", "Cvg", "95%LCL", "0", "1",      "2",
        "3",     "4",          "95%UCL",  "0",       "1",       "2",   "3",      "4", "SimPct", "SimAvg"},
       {41, 42, 41, 41, 41, 20, 41, 11, 11, 11, 11, 11, 41, 11, 11, 11, 11, 11, 40, 40},
       65,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GridView& g = grid(c.id);
    ASSERT_EQ(g.model()->columnCount(), static_cast<int>(c.headings.size()));
    for (int col = 0; col < g.model()->columnCount(); ++col) {
      EXPECT_EQ(g.model()->headerData(col, Qt::Horizontal).toString(), QString::fromLatin1(c.headings[col]))
          << col;
    }
    // Every column shows: there is no horizontal scroll bar.
    EXPECT_LE(g.horizontalHeader()->length(), g.viewport()->width());
    int units = 0;
    for (int u : c.units) units += u;
    if (2 * units <= g.viewport()->width()) {
      for (int col = 0; col < g.model()->columnCount(); ++col) {
        EXPECT_EQ(g.columnWidth(col), 2 * c.units[static_cast<std::size_t>(col)]) << col;
      }
    } else {
      // Too wide for the grid: the columns keep their proportions.
      const double k = double(g.horizontalHeader()->length()) / (2 * units);
      EXPECT_GT(k, 0.95);
      for (int col = 0; col < g.model()->columnCount(); ++col) {
        EXPECT_NEAR(g.columnWidth(col), 2 * c.units[static_cast<std::size_t>(col)] * k, 1.0) << col;
      }
    }
    EXPECT_EQ(g.verticalHeader()->isVisibleTo(&g), c.label_width > 0);
    if (c.label_width > 0) {
      EXPECT_EQ(g.verticalHeader()->width(), c.label_width);
    }
    EXPECT_EQ(g.verticalScrollBarPolicy(), c.vscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
  EXPECT_EQ(grid(1014).model()->rowCount(), 200);
  EXPECT_EQ(grid(1017).model()->rowCount(), 6);
  EXPECT_EQ(grid(1007).model()->rowCount(), 200);
  EXPECT_EQ(grid(1011).model()->rowCount(), 520);
}

TEST_F(DialogWidgetsTest, FlagCaptionsStandOverTheirFlagColumns) {
  GridView& g = grid(id::GRID_PARMS);
  // Columns 8 to 12 are the lower-limit flags, 14 to 18 the upper-limit flags.
  const std::vector<std::tuple<int, int, int>> groups = {{1022, 8, 12}, {1023, 14, 18}};
  for (auto [caption, first, last] : groups) {
    SCOPED_TRACE(caption);
    const QPoint left = g.viewport()->mapTo(&ui(), QPoint(g.columnViewportPosition(first - 1), 0));
    const QPoint right =
        g.viewport()->mapTo(&ui(), QPoint(g.columnViewportPosition(last - 1) + g.columnWidth(last - 1), 0));
    const QRect c = ui().caption(caption)->geometry();
    // The caption's middle lies over the group, within a column of its middle.
    EXPECT_GT(c.center().x(), left.x());
    EXPECT_LT(c.center().x(), right.x());
    EXPECT_NEAR(c.center().x(), (left.x() + right.x()) / 2, g.columnWidth(first - 1));
  }
}

TEST_F(DialogWidgetsTest, GridsShowTheirRowLabels) {
  QAbstractItemModel* data = grid(id::GRID_DATA).model();
  EXPECT_EQ(data->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  EXPECT_EQ(data->headerData(149, Qt::Vertical).toString(), QStringLiteral("150"));
  EXPECT_TRUE(data->headerData(150, Qt::Vertical).toString().isEmpty());
  EXPECT_TRUE(data->headerData(199, Qt::Vertical).toString().isEmpty());
  QAbstractItemModel* parms = grid(id::GRID_PARMS).model();
  const char* labels[] = {"logLCMax", "logSlope", "logCaTran", "StdDev", "", ""};
  for (int r = 0; r < 6; ++r)
    EXPECT_EQ(parms->headerData(r, Qt::Vertical).toString(), QString::fromLatin1(labels[r]));
}

TEST_F(DialogWidgetsTest, ParameterGridShowsItsHeadingAndAllRowsWithoutScrolling) {
  GridView& g = grid(id::GRID_PARMS);
  EXPECT_LE(g.horizontalHeader()->height() + g.verticalHeader()->length() + 2 * g.frameWidth(), g.height())
      << g.horizontalHeader()->height() << " " << g.verticalHeader()->length() << " " << g.frameWidth();
  EXPECT_LE(g.verticalHeader()->width() + g.horizontalHeader()->length() + 2 * g.frameWidth(), g.width());
}

TEST_F(DialogWidgetsTest, WidgetsFollowTheDialogModel) {
  Dialog& d = dialog();
  d.WGridLabelColumn(id::GRID_DATA, 2, "logTIon");
  d.WGridLabelRow(id::GRID_PARMS, 1, "logLCInt");
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 1.5);
  d.WGridPutCellInteger(id::GRID_PARMS, 6, 1, 0);
  d.WDialogPutDouble(id::FIELD_AIC, -12.25);
  d.WDialogPutInteger(id::FIELD_CONVERGE, 1);
  d.WDialogPutOption(id::LIST_SPECIES, 3);
  settle();
  QAbstractItemModel* parms = grid(id::GRID_PARMS).model();
  EXPECT_EQ(grid(id::GRID_DATA).model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("logTIon"));
  EXPECT_EQ(parms->headerData(0, Qt::Vertical).toString(), QStringLiteral("logLCInt"));
  // A cell shows exactly the model's text.
  EXPECT_EQ(parms->index(0, 4).data().toString().toStdString(), d.grid(id::GRID_PARMS).at(5, 1).text);
  EXPECT_EQ(parms->index(0, 4).data().toString().trimmed(), QStringLiteral("1.500000"));
  EXPECT_EQ(parms->index(0, 5).data().toString().trimmed(), QStringLiteral("0"));
  EXPECT_EQ(ui().field(id::FIELD_AIC)->text().toStdString(), d.field(id::FIELD_AIC).content.text);
  EXPECT_EQ(ui().field(id::FIELD_AIC)->text().trimmed(), QStringLiteral("-12.2500"));
  EXPECT_EQ(ui().field(id::FIELD_CONVERGE)->text().trimmed(), QStringLiteral("1"));
  EXPECT_EQ(ui().list(id::LIST_SPECIES)->currentText(), QStringLiteral("Hyalella azteca"));

  d.WDialogClearField(id::GRID_PARMS);
  d.WDialogClearField(id::FIELD_AIC);
  d.WDialogClearField(id::LIST_SPECIES);
  settle();
  EXPECT_TRUE(parms->index(0, 4).data().toString().isEmpty());
  EXPECT_EQ(parms->headerData(0, Qt::Vertical).toString(), QStringLiteral("logLCInt"));  // headings stay
  EXPECT_TRUE(ui().field(id::FIELD_AIC)->text().isEmpty());
  EXPECT_TRUE(ui().list(id::LIST_SPECIES)->currentText().isEmpty());
}

TEST_F(DialogWidgetsTest, GraphFieldIsAWhiteBorderedRectangleShowingTheCanvas) {
  GraphField* field = ui().graph();
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->isEnabled());
  EXPECT_EQ(field->frameWidth(), 1);
  // The canvas fills the inside of the border.
  EXPECT_EQ(toolkit->screen().image().size(), QSize(673, 486));
  EXPECT_EQ(field->contentsRect().size(), QSize(673, 486));
  QImage before = field->grab().toImage();
  EXPECT_EQ(before.pixelColor(336, 243), QColor(Qt::white));
  EXPECT_EQ(before.pixelColor(0, 0), QColor(Qt::black));

  // A red dot at the centre of the canvas shows at the centre of the field.
  toolkit->screen().filled_ellipse({0.5, 0.5}, 0.02, 0.03, Rgb{255, 0, 0});
  settle();
  QImage after = field->grab().toImage();
  const QColor centre = after.pixelColor(1 + 673 / 2, 1 + 486 / 2);
  EXPECT_GT(centre.red(), 200);
  EXPECT_LT(centre.green(), 60);
  EXPECT_EQ(after.pixelColor(10, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace tess::qt::test

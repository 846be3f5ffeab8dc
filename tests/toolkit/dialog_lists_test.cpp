// The two drop-down lists and the text field.
#include <gtest/gtest.h>

#include <string>

#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

struct Menu {
  int item;
  std::string text;
  int error;
};

Menu read_menu(Dialog& d, int list) {
  d.InfoError(1);
  Menu m{12345, "unset", 0};
  d.WDialogGetMenu(list, m.item, m.text);
  m.error = d.InfoError(1);
  int alone = 54321;
  d.WDialogGetMenu(list, alone);  // the form without text gives the same item
  EXPECT_EQ(alone, m.item);
  d.InfoError(1);
  return m;
}

TEST(DialogLists, ModelListStartsOnModelB) {
  Dialog d{res::main_dialog()};
  const Menu m = read_menu(d, id::LIST_MODEL);
  EXPECT_EQ(m.item, 2);
  EXPECT_EQ(m.text, "ModelB");
  EXPECT_EQ(m.error, err::NONE);
}

TEST(DialogLists, SpeciesListStartsWithNothingShown) {
  Dialog d{res::main_dialog()};
  const Menu m = read_menu(d, id::LIST_SPECIES);
  EXPECT_EQ(m.item, NOT_SET);
  EXPECT_EQ(m.text, "");
  EXPECT_EQ(m.error, err::LIST_EMPTY);
}

// What the user does to the list, and what a read then gives.
struct ListCase {
  const char* what;
  int list;
  int select;         // item chosen, or -1 for none
  const char* typed;  // text typed afterwards, or nullptr
  int item;
  const char* text;
  int error;
};

class ListReadTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListReadTest, GivesTheItemAndTheShownText) {
  const ListCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Dialog d{res::main_dialog()};
  if (c.select >= 0) d.user_select_item(c.list, c.select);
  if (c.typed) d.user_set_list_text(c.list, c.typed);
  const Menu m = read_menu(d, c.list);
  EXPECT_EQ(m.item, c.item);
  EXPECT_EQ(m.text, c.text);
  EXPECT_EQ(m.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ListReadTest,
    ::testing::Values(
        ListCase{"species chosen", id::LIST_SPECIES, 3, nullptr, 3, "Hyalella azteca", err::NONE},
        ListCase{"last species", id::LIST_SPECIES, 8, nullptr, 8, "Lampsilis siliquoidea", err::NONE},
        ListCase{"typed, case aside", id::LIST_SPECIES, -1, "hyalella AZTECA", 3, "hyalella AZTECA",
                 err::NONE},
        ListCase{"typed with trailing blanks", id::LIST_SPECIES, -1, "Hyalella azteca   ", 3,
                 "Hyalella azteca   ", err::NONE},
        ListCase{"leading blanks count", id::LIST_SPECIES, -1, " Hyalella azteca", 0, " Hyalella azteca",
                 err::NONE},
        ListCase{"typed, no such item", id::LIST_SPECIES, -1, "Daphnia magna", 0, "Daphnia magna", err::NONE},
        ListCase{"typed over a choice", id::LIST_SPECIES, 2, "Daphnia magna", 0, "Daphnia magna", err::NONE},
        ListCase{"typed text removed", id::LIST_SPECIES, 2, "", NOT_SET, "", err::LIST_EMPTY},
        ListCase{"blanks only", id::LIST_SPECIES, -1, "   ", NOT_SET, "   ", err::LIST_EMPTY},
        ListCase{"choice undone", id::LIST_SPECIES, 0, nullptr, NOT_SET, "", err::LIST_EMPTY},
        ListCase{"model typed", id::LIST_MODEL, -1, "modele", 5, "modele", err::NONE},
        ListCase{"model typed, unknown", id::LIST_MODEL, -1, "ModelF", 0, "ModelF", err::NONE},
        // Blank items are found by choosing them, never by typing.
        ListCase{"blank item chosen", id::LIST_MODEL, 7, nullptr, 7, "", err::NONE},
        ListCase{"last blank item", id::LIST_MODEL, 9, nullptr, 9, "", err::NONE},
        ListCase{"model list emptied", id::LIST_MODEL, 0, nullptr, NOT_SET, "", err::LIST_EMPTY},
        // A choice beyond the list is ignored.
        ListCase{"no tenth model", id::LIST_MODEL, 10, nullptr, 2, "ModelB", err::NONE}));

TEST(DialogLists, TheProgramPutsTheModelListBack) {
  Dialog d{res::main_dialog()};
  d.user_select_item(id::LIST_MODEL, 7);
  d.WDialogPutOption(id::LIST_MODEL, 2);
  EXPECT_EQ(d.InfoError(1), err::NONE);
  Menu m = read_menu(d, id::LIST_MODEL);
  EXPECT_EQ(m.item, 2);
  EXPECT_EQ(m.text, "ModelB");
  d.user_set_list_text(id::LIST_MODEL, "nonsense");
  d.WDialogPutOption(id::LIST_MODEL, 4);
  m = read_menu(d, id::LIST_MODEL);
  EXPECT_EQ(m.item, 4);
  EXPECT_EQ(m.text, "ModelD");
  d.WDialogPutOption(id::LIST_MODEL, 0);
  EXPECT_EQ(read_menu(d, id::LIST_MODEL).item, NOT_SET);
  // Beyond the list: an error and no change.
  d.WDialogPutOption(id::LIST_MODEL, 3);
  d.WDialogPutOption(id::LIST_MODEL, 10);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WDialogPutOption(id::LIST_MODEL, -1);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  EXPECT_EQ(d.list(id::LIST_MODEL).selected, 3);
  d.WDialogPutOption(id::GRID_DATA, 1);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
}

TEST(DialogLists, ReadingAControlThatIsNoList) {
  Dialog d{res::main_dialog()};
  int item = 0;
  std::string text = "x";
  d.WDialogGetMenu(id::FIELD_HDRPREFIX, item, text);
  EXPECT_EQ(item, NOT_SET);
  EXPECT_EQ(text, "");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WDialogGetMenu(4711, item);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
}

TEST(DialogFields, HeaderPrefixKeepsWhatWasTypedUpToSeventyFiveCharacters) {
  Dialog d{res::main_dialog()};
  std::string text = "x";
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(d.InfoError(1), err::NONE);
  d.user_set_field_text(id::FIELD_HDRPREFIX, "  Lab 7 ");
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, "  Lab 7 ");
  std::string long_text;
  for (int k = 0; k < 80; ++k) long_text += static_cast<char>('A' + k % 26);
  d.user_set_field_text(id::FIELD_HDRPREFIX, long_text);
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, long_text.substr(0, 75));
  EXPECT_EQ(d.field(id::FIELD_HDRPREFIX).content.text.size(), 75u);
  d.WDialogPutString(id::FIELD_HDRPREFIX, "Run 3");
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, "Run 3");
  d.user_set_field_text(id::FIELD_HDRPREFIX, "");
  EXPECT_EQ(d.field(id::FIELD_HDRPREFIX).content.state, Cell::State::Empty);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogFields, HeaderPrefixLimitCountsCharactersNotBytes) {
  Dialog d{res::main_dialog()};
  std::string text;
  // 80 Greek letters of two bytes each: 75 letters stay, none cut in half.
  std::string greek;
  for (int k = 0; k < 80; ++k) greek += k % 2 ? "Ω" : "µ";
  d.user_set_field_text(id::FIELD_HDRPREFIX, greek);
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, greek.substr(0, 150));
  // Four-byte characters at the limit.
  std::string wide(74, 'a');
  wide += "😀😀";
  d.user_set_field_text(id::FIELD_HDRPREFIX, wide);
  d.WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, std::string(74, 'a') + "😀");
  // A character of several code points counts once and stays whole.
  const struct {
    const char* name;
    std::string character;
  } cases[] = {{"emoji", "😀"},
               {"accented letter", "e\u0301"},
               {"flag", "🇩🇪"},
               {"emoji with a skin tone", "👍🏽"},
               {"emoji family", "👨\u200D👩\u200D👧\u200D👦"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string typed, kept;
    for (int k = 0; k < 80; ++k) typed += c.character;
    for (int k = 0; k < 75; ++k) kept += c.character;
    d.user_set_field_text(id::FIELD_HDRPREFIX, typed);
    d.WDialogGetString(id::FIELD_HDRPREFIX, text);
    EXPECT_EQ(text, kept);
  }
}

TEST(DialogFields, ResultFieldsCannotBeEditedByTheUser) {
  Dialog d{res::main_dialog()};
  d.WDialogPutDouble(id::FIELD_FBEST, -12.25);
  for (int f : {id::FIELD_AIC, id::FIELD_AICNULL, id::FIELD_FBEST, id::FIELD_CONVERGE})
    d.user_set_field_text(f, "5");
  EXPECT_EQ(d.field(id::FIELD_FBEST).content.text, "-12.25000000");
  EXPECT_EQ(d.field(id::FIELD_AIC).content.state, Cell::State::Empty);
  double v = 0;
  d.WDialogGetDouble(id::FIELD_FBEST, v);
  EXPECT_EQ(v, -12.25);
  std::string shown;
  d.WDialogGetString(id::FIELD_FBEST, shown);
  EXPECT_EQ(shown, "-12.25000000");
  int flag = 7;
  d.WDialogPutInteger(id::FIELD_CONVERGE, 1);
  d.WDialogGetInteger(id::FIELD_CONVERGE, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogFields, ListTextReadsAsAString) {
  Dialog d{res::main_dialog()};
  std::string text;
  d.WDialogGetString(id::LIST_MODEL, text);
  EXPECT_EQ(text, "ModelB");
  d.WDialogGetString(id::GRID_DATA, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WDialogPutString(4711, "x");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
}

}  // namespace
}  // namespace tess

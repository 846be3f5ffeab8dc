/*
 * Checks the compile-time list of model forms and the run-time lookups built on it. visit_form
 * turns a form number into a type and hands it to a generic lambda, with NoForm for numbers
 * outside the list. form_parameters then prepares the constants of a form, form_value evaluates it
 * at one point, and form_values does so over an array in place. The tests hold these routes to the
 * same names, counts and bits.
 */
#include "numerics/model_forms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/fp_mode.h"

namespace tess {
namespace {

bool same_bits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(ModelForms, VisitPicksTheEntryOfEachNumber) {
  ASSERT_EQ(NMODELS, 5);
  const auto picked = [](int form) {
    // The return type is spelled out so that each instantiation agrees; the "none" branch alone
    // would deduce const char*. The if constexpr also keeps list_name from being looked up in
    // NoForm.
    return visit_form(form, []<class Form>(std::type_identity<Form>) -> std::string_view {
      if constexpr (std::is_same_v<Form, NoForm>) {
        return "none";
      } else {
        return Form::list_name;
      }
    });
  };
  const char* names[] = {"ModelA", "ModelB", "ModelC", "ModelD", "ModelE"};
  for (int m = 1; m <= NMODELS; ++m) EXPECT_EQ(picked(m), names[m - 1]);
  // The smallest int is included because a range check that first subtracts 1 would overflow on
  // it.
  for (int m : {0, 6, -3, std::numeric_limits<int>::min()}) EXPECT_EQ(picked(m), "none") << m;
}

TEST(ModelForms, EachEntryAgreesWithTheLookups) {
  int m = 0;
  // The empty ModelForms object serves only to deduce the pack of forms. The comma fold calls
  // check from left to right, so m matches each form's one-based number.
  [&]<class... Forms>(FormList<Forms...>) {
    const auto check = [&]<class Form>(std::type_identity<Form>) {
      ++m;
      EXPECT_EQ(MODELNAMES(m), Form::report_name);
      EXPECT_EQ(NPARMS(m), static_cast<int>(Form::parameters.size()));
      // The name is padded with two blanks to eight characters, and the comparison includes them.
      EXPECT_EQ(PNAMES(NPARMS(m), m), "StdDev  ") << "the standard deviation comes last";
    };
    (check(std::type_identity<Forms>{}), ...);
  }(ModelForms{});
  EXPECT_EQ(m, NMODELS);
}

TEST(ModelForms, ModelListNamesTheFormsThenBlankItems) {
  EXPECT_EQ(model_list_items(9), (std::vector<std::string_view>{"ModelA", "ModelB", "ModelC", "ModelD",
                                                                "ModelE", "", "", "", ""}));
  EXPECT_EQ(model_list_items(5),
            (std::vector<std::string_view>{"ModelA", "ModelB", "ModelC", "ModelD", "ModelE"}));
  // The requested length only adds blanks: 9 gives five names and four blanks, while 0 still gives
  // five names.
  EXPECT_EQ(model_list_items(0).size(), 5u) << "the forms are never left out";
}

// The powers of ten an entry asks for are taken; the others stay 0.
TEST(ModelForms, ParametersTakeThePowersTheFormUses) {
  const FormParameters b = form_parameters<ModelB>(2.0, 0.5, -1.0);
  EXPECT_EQ(b.a, 100.0);
  EXPECT_EQ(b.c, 0.1);
  const FormParameters c = form_parameters<ModelC>(2.0, 0.5, -1.0);
  EXPECT_EQ(c.a, 0);
  EXPECT_EQ(c.c, 0.1);
  for (const FormParameters& k :
       {form_parameters<ModelA>(2.0, 0.5, -1.0), form_parameters<ModelE>(2.0, 0.5, -1.0),
        form_parameters<NoForm>(2.0, 0.5, -1.0)}) {
    EXPECT_EQ(k.a, 0);
    EXPECT_EQ(k.c, 0);
    EXPECT_EQ(k.p1, 2.0);
    EXPECT_EQ(k.p2, 0.5);
    EXPECT_EQ(k.p3, -1.0);
  }
}

// Stage by stage over many points gives, point for point, the bits of the
// whole chain on one point: the likelihood and the prediction evaluate the
// same form.
TEST(ModelForms, StagesOverThePointsEqualTheChainAtEachPoint) {
  ASSERT_TRUE(fp_mode_is_set());
  std::mt19937_64 rng(4711u);
  std::uniform_real_distribution<double> parm(-3, 3);
  std::uniform_real_distribution<double> x(-4, 2.5);
  // Runs from 0 to 6, so NoForm is exercised at both ends as well as the five forms.
  for (int m = 0; m <= NMODELS + 1; ++m) {
    visit_form(m, [&]<class Form>(std::type_identity<Form>) {
      for (int trial = 0; trial < 200; ++trial) {
        // The order in which the three draws are made is unspecified in C++; the test holds for
        // any assignment of them.
        const FormParameters k = form_parameters<Form>(parm(rng), parm(rng), parm(rng));
        double w[37];
        // Forms with pow10_x expect 10^x as their input and the others x itself, so the caller
        // must convert before either evaluation.
        for (double& wi : w) wi = Form::pow10_x ? std::pow(kTen, x(rng)) : x(rng);
        // On odd trials w equals p2, which makes ModelC divide by zero; on even trials a NaN goes
        // through the form.
        w[36] = trial % 2 ? k.p2 : std::numeric_limits<double>::quiet_NaN();  // a pole of ModelC, a NaN
        double one[37];
        // Must run before form_values, which overwrites w with the results.
        for (int i = 0; i < 37; ++i) one[i] = form_value<Form>(k, w[i]);
        form_values<Form>(k, w, 37);
        for (int i = 0; i < 37; ++i) ASSERT_TRUE(same_bits(w[i], one[i])) << "form " << m << " point " << i;
      }
    });
  }
}

// One worked value per form, through the chain as the prediction runs it.
TEST(ModelForms, WorkedValues) {
  struct Case {
    int form;
    double p1, p2, p3, x, expected;
  };
  const Case cases[] = {
      {1, 1.5, 0.5, 0.1, 2.0, 2.5},                 // 1.5 + 2 * 0.5
      {2, 2.0, 1.0, 0.0, 0.0, 1.9542425094393248},  // log10(100 * (1 - 10^-1))
      {3, 2.0, -2.0, 0.0, -1.0, 1.0},               // 2 - 10^0 / (-1 + 2)
      {4, 2.0, 1.0, 0.0, 0.0, 1.6989700043360187},  // log10((1 / (1 + 1)) * 100)
      {5, 1.5, 1.0, 0.25, 0.5, 0.75},               // the line is the smaller
      {6, 1.5, 1.0, 0.25, 0.5, 0.0},                // no form
  };
  for (const Case& c : cases) {
    const double got = visit_form(c.form, [&]<class Form>(std::type_identity<Form>) {
      const FormParameters k = form_parameters<Form>(c.p1, c.p2, c.p3);
      // For form 2 with x = p3 = 0, the input is 10^0 = 1 and the ratio 1, which leads to
      // log10(90) = 1.954.
      return form_value<Form>(k, Form::pow10_x ? std::pow(kTen, c.x) : c.x);
    });
    EXPECT_EQ(got, c.expected) << "form " << c.form;
  }
}

}  // namespace
}  // namespace tess

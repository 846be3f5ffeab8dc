#pragma once
// The table of model forms, one entry per form: its names, its parameters,
// the powers of ten it takes and how it evaluates a point. The likelihood,
// the prediction, the model list and the report all read it, so a new form
// is one entry here and one name in ModelForms.
//
// An entry evaluates a point as a chain of stages, each taking what the one
// before gave; the first takes x, or 10^x where the entry asks for it. The
// likelihood runs each stage over all points before the next (the points are
// independent, so the processor overlaps their calls); the prediction runs
// the chain on one point. Either way a point goes through the same operations
// in the same order: each form is grouped in the one order that gives the
// published digits (floating-point sums depend on their grouping), and none
// is rewritten algebraically: ModelB is not P1 plus a logarithm, ModelD not a
// difference of logarithms.
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tess {

inline constexpr double kTen = 10.0;

// What a form reads of the trial vector, with the powers of ten of P1 and P3
// taken once per call where the form uses them (0 otherwise).
struct FormParameters {
  double p1, p2, p3;
  double a;  // 10^P1
  double c;  // 10^P3
};

// The names, 8 characters each, end with the residual standard deviation.
struct ModelA {
  static constexpr std::string_view list_name = "ModelA";
  static constexpr std::string_view report_name = "ModelA";
  static constexpr std::array<std::string_view, 3> parameters = {"logLCInt", "logSlope", "StdDev  "};
  static constexpr bool pow10_x = false, pow10_p1 = false, pow10_p3 = false;
  static constexpr auto stages = std::tuple{
      [](const FormParameters& k, double x) { return k.p1 + x * k.p2; },
  };
};

struct ModelB {
  static constexpr std::string_view list_name = "ModelB";
  static constexpr std::string_view report_name = "ModelB";
  static constexpr std::array<std::string_view, 4> parameters = {"logLCMax", "logSlope", "logCaBrk",
                                                                 "StdDev  "};
  static constexpr bool pow10_x = true, pow10_p1 = true, pow10_p3 = true;
  static constexpr auto stages = std::tuple{
      [](const FormParameters& k, double b) { return std::pow(b / k.c, k.p2); },
      [](const FormParameters&, double r) { return std::pow(kTen, -r); },
      [](const FormParameters& k, double q) { return std::log10(k.a * (1.0 - q)); },
  };
};

struct ModelC {
  static constexpr std::string_view list_name = "ModelC";
  static constexpr std::string_view report_name = "ModelC";
  static constexpr std::array<std::string_view, 4> parameters = {"logLCMax", "logCaMin", "logSharp",
                                                                 "StdDev  "};
  static constexpr bool pow10_x = false, pow10_p1 = false, pow10_p3 = true;
  static constexpr auto stages = std::tuple{
      [](const FormParameters& k, double x) { return k.p1 - k.c / (x - k.p2); },
  };
};

struct ModelD {
  static constexpr std::string_view list_name = "ModelD";
  static constexpr std::string_view report_name = "ModelD";
  static constexpr std::array<std::string_view, 4> parameters = {"logLCMax", "logSlope", "logCaBrk",
                                                                 "StdDev  "};
  static constexpr bool pow10_x = true, pow10_p1 = true, pow10_p3 = true;
  static constexpr auto stages = std::tuple{
      [](const FormParameters& k, double b) { return std::pow(b / (k.c + b), k.p2); },
      [](const FormParameters& k, double r) { return std::log10(r * k.a); },
  };
};

// The report calls this form "ModelF"; the model list calls it "ModelE".
struct ModelE {
  static constexpr std::string_view list_name = "ModelE";
  static constexpr std::string_view report_name = "ModelF";
  static constexpr std::array<std::string_view, 4> parameters = {"logLCMax", "logSlope", "logLCInt",
                                                                 "StdDev  "};
  static constexpr bool pow10_x = false, pow10_p1 = false, pow10_p3 = false;
  static constexpr auto stages = std::tuple{
      [](const FormParameters& k, double x) {
        const double v = x * k.p2 + k.p3;
        return k.p1 < v ? k.p1 : v;
      },
  };
};

// What a form number outside the table evaluates to: 0 at every point.
struct NoForm {
  static constexpr bool pow10_x = false, pow10_p1 = false, pow10_p3 = false;
  static constexpr auto stages = std::tuple{
      [](const FormParameters&, double) { return 0.0; },
  };
};

template <class... Forms>
struct FormList {
  static constexpr int size = static_cast<int>(sizeof...(Forms));
};

// The forms in the order of their numbers 1, 2, ...: MODOPT and the model
// list's items count in this order.
using ModelForms = FormList<ModelA, ModelB, ModelC, ModelD, ModelE>;

inline constexpr int NMODELS = ModelForms::size;

// MODELNAMES(m), m = 1..NMODELS: the form's name in the report.
std::string_view MODELNAMES(int m);
// NPARMS(m): the form's number of parameters, its standard deviation last.
int NPARMS(int m);
// PNAMES(i, m), i = 1..MAXCOORD: 8 characters, blank-padded; 8 blanks beyond
// the form's parameter count.
std::string_view PNAMES(int i, int m);

// The model list's items: the forms' list names in their order, then blank
// items up to `length`.
inline std::vector<std::string_view> model_list_items(int length) {
  std::vector<std::string_view> items;
  [&]<class... Forms>(FormList<Forms...>) { (items.push_back(Forms::list_name), ...); }(ModelForms{});
  while (static_cast<int>(items.size()) < length) items.push_back("");
  return items;
}

template <class Form>
FormParameters form_parameters(double p1, double p2, double p3) {
  FormParameters k{p1, p2, p3, 0, 0};
  if constexpr (Form::pow10_p1) k.a = std::pow(kTen, p1);
  if constexpr (Form::pow10_p3) k.c = std::pow(kTen, p3);
  return k;
}

// The form at one point: w is x, or 10^x where the form asks for it.
template <class Form>
double form_value(const FormParameters& k, double w) {
  std::apply([&](const auto&... stage) { ((w = stage(k, w)), ...); }, Form::stages);
  return w;
}

// The form at the points w[0..n-1], in place, stage by stage.
template <class Form>
void form_values(const FormParameters& k, double* w, int n) {
  const auto each_point = [&](const auto& stage) {
    for (int i = 0; i < n; ++i) w[i] = stage(k, w[i]);
  };
  std::apply([&](const auto&... stage) { (each_point(stage), ...); }, Form::stages);
}

namespace detail {
template <int M, class First, class... Rest, class F>
decltype(auto) visit_form(int form, F& f) {
  if (form == M) return f(std::type_identity<First>{});
  if constexpr (sizeof...(Rest) > 0) {
    return visit_form<M + 1, Rest...>(form, f);
  } else {
    return f(std::type_identity<NoForm>{});
  }
}
template <class F, class... Forms>
decltype(auto) visit_form(int form, F& f, FormList<Forms...>) {
  return visit_form<1, Forms...>(form, f);
}
}  // namespace detail

// Calls f(std::type_identity<Form>{}) with the entry of form number `form`,
// NoForm outside 1..NMODELS: the entry is chosen once, and f's loops are
// compiled for it.
template <class F>
decltype(auto) visit_form(int form, F&& f) {
  return detail::visit_form(form, f, ModelForms{});
}

}  // namespace tess

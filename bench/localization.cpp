// A language file of 100,000 rows, some ids repeated, read into its dictionary; the cost per row
// stays flat as the file grows.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/localization/LocalizationData.h"

namespace {

std::string languageFile(int rows) {
  std::string text;
  for (int i = 0; i < rows; ++i) {
    if (i > 0) text += "\r\n";
    text += "id" + std::to_string(i % (rows - rows / 10)) + ",Text number " + std::to_string(i);
  }
  return text;
}

void BM_LoadCSV(benchmark::State& state) {
  const std::string text = languageFile(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Vorn::LocalizationData::loadCSV(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadCSV)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

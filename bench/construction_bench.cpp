// SPDX-License-Identifier: MIT

// The press path without a window: the arithmetic of one triangle, and whole press cycles on the
// in-memory surface with the heap allocations they make.
#include "allocation_count.h"
#include "construction/construction_state.h"
#include "construction/line_arithmetic.h"
#include "construction/press_sequence.h"
#include "forms/memory_surface.h"

#include <benchmark/benchmark.h>

namespace {

using namespace construction;

// A slanted side AB and a vertex C off it, in a window of the form's design size.
constexpr int32_t Width = 696, Height = 480;
constexpr struct { int32_t X, Y; } Cycle[] = {{104, 192}, {452, 336}, {278, 72}, {104, 192}};

// Each benchmark reports the heap allocations of its timed work, per iteration.
void ReportAllocations(benchmark::State& Bench, uint64_t Allocations) {
    Bench.counters["heap_allocations"] =
        static_cast<double>(Allocations) / static_cast<double>(Bench.iterations());
}

void ArithmeticPair(benchmark::State& Bench) {
    TConstructionState State{};
    State.X1 = Cycle[0].X;
    State.Y1 = Cycle[0].Y;
    State.X2 = Cycle[1].X;
    State.Y2 = Cycle[1].Y;
    State.X3 = Cycle[2].X;
    State.Y3 = Cycle[2].Y;
    uint64_t Allocations = 0;
    for (auto _ : Bench) {
        const uint64_t Before = bench::HeapAllocations();
        ComputeBaseLine(State);
        ComputeAltitudeFoot(State);
        Allocations += bench::HeapAllocations() - Before;
        benchmark::DoNotOptimize(State);
    }
    ReportAllocations(Bench, Allocations);
}
BENCHMARK(ArithmeticPair);

void PressCycle(benchmark::State& Bench) {
    forms::TMemorySurface Window(Width, Height, 0xF0F0F0);
    ConstructionState = {};
    FormCreate(nullptr);
    uint64_t Allocations = 0;
    for (auto _ : Bench) {
        const uint64_t Before = bench::HeapAllocations();
        for (const auto& Press : Cycle)
            FormMouseDown(Window, nullptr, forms::TMouseButton::mbLeft, {}, Press.X, Press.Y);
        Allocations += bench::HeapAllocations() - Before;
        benchmark::ClobberMemory();
    }
    ReportAllocations(Bench, Allocations);
}
BENCHMARK(PressCycle);

} // namespace

BENCHMARK_MAIN();

#pragma once

#include <gtest/gtest.h>

#include <span>

#include "classification/entries_test.h"
#include "engine/run.h"
#include "matching/rows_test.h"

namespace engine {

// The result of a run that must succeed.
inline Result ranOK(std::span<const domain::Transaction> book, const Options& options = {}) {
  temel::HataVeya<Result> got = RunWith(book, options);
  EXPECT_TRUE(got.has_value()) << (got ? "" : got.error().Metin());
  return got.value_or(Result{});
}

}  // namespace engine

#include "paket/zip_oku_test.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <utility>

namespace paket::deneme {

std::vector<ZipGirdisi> ZipOku(const std::string& zip) {
  zip_source_t* kaynak = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
  zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
  EXPECT_NE(arsiv, nullptr);
  if (arsiv == nullptr) {
    zip_source_free(kaynak);
    return {};
  }
  std::vector<ZipGirdisi> girdiler;
  for (zip_int64_t i = 0; i < zip_get_num_entries(arsiv, 0); ++i) {
    const auto sira = static_cast<zip_uint64_t>(i);
    zip_stat_t bilgi;
    zip_stat_index(arsiv, sira, 0, &bilgi);
    ZipGirdisi g{bilgi.name, std::string(bilgi.size, '\0'), bilgi.comp_method, {}};
    // libzip turns the DOS fields into a moment through the local zone; the same zone
    // turns it back into those fields (the standard call, as the tests read on one thread).
    g.Zaman = *std::localtime(&bilgi.mtime);
    zip_file_t* f = zip_fopen_index(arsiv, sira, 0);
    EXPECT_EQ(zip_fread(f, g.Veri.data(), g.Veri.size()), static_cast<zip_int64_t>(g.Veri.size()));
    zip_fclose(f);
    girdiler.push_back(std::move(g));
  }
  zip_close(arsiv);
  return girdiler;
}

}  // namespace paket::deneme

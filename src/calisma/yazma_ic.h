#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "sistem/sistem.h"
#include "temel/hata.h"

namespace calisma {

// The last element of a path inside the root: the name a user knows the file by.
std::string_view sonParca(std::string_view yol);

// One safe write in two steps: the bytes written and flushed into a temporary file of
// this write's own beside the target, held so that no remover in any process takes it;
// then the file given its name. A draft that was never named is removed when it ends.
class Taslak {
 public:
  // Clears the leftovers of killed writers in the target's folder and writes the draft.
  // A target's folder that is no real folder is refused.
  static temel::HataVeya<Taslak> Yaz(const sistem::Kok& kok, std::string_view yol,
                                     std::string_view baytlar, unsigned izin);

  Taslak(Taslak&& o) noexcept;
  Taslak& operator=(Taslak&&) = delete;
  Taslak(const Taslak&) = delete;
  Taslak& operator=(const Taslak&) = delete;
  ~Taslak();

  // The temporary file's path inside the root.
  const std::string& Yol() const { return gecici_; }

  // Renames the draft over the target: of several writers, the last rename wins.
  temel::Durum Degistir(std::string_view yol);
  // Gives the draft the name unless an entry already holds it: that gives ZatenVar, and
  // the draft stays for another name.
  temel::Durum YeniAd(std::string_view yol);

 private:
  Taslak(const sistem::Kok& kok, std::string gecici, sistem::YazmaDosyasi dosya)
      : kok_(&kok), gecici_(std::move(gecici)), dosya_(std::move(dosya)) {}
  temel::Durum adlandi(std::string_view yol);

  const sistem::Kok* kok_ = nullptr;
  std::string gecici_;
  sistem::YazmaDosyasi dosya_;
  bool bitti_ = false;
};

// The steps of a safe write at which the tests stop a writer, as a crash would.
enum class YazmaAdimi { Olusturuldu, Yazildi, Esitlendi, Adlandi };
// Called at each step with the draft's path when set; only the tests set it, in a
// program of their own.
inline void (*yazmaAdimi)(YazmaAdimi, const std::string& gecici) = nullptr;

}  // namespace calisma

// Request bodies as forms. URL-encoded bodies are decoded here as they arrive; multipart
// bodies are kept whole and then handed to the HTTP library's parser in one call: fed in
// pieces, it reports a part whose first bytes have not arrived yet as an empty part of its
// own, and the call that follows cannot be told apart from the start of a new part.

#include <microhttpd.h>

#include <exception>
#include <string>
#include <utility>

#include "ag/form_ic.h"
#include "temel/bicim.h"

namespace ag {

namespace {

// The library's buffer for a part's headers and the boundary search.
constexpr std::size_t kParcaTamponu = 64 * 1024;

// The entries of a form being read, charged against the body cap.
class Girdiler {
 public:
  explicit Girdiler(std::uint64_t sinir) : sinir_(sinir) {}

  // Each opens an entry; false when its memory would take the entries past the cap.
  bool Alan(std::string ad) {
    if (!Ode(sizeof(Ciftler::value_type))) return false;
    form_.alanlar.emplace_back(std::move(ad), std::string());
    return true;
  }
  bool Dosya(std::string ad, std::string dosyaAdi) {
    if (!Ode(sizeof(decltype(form_.dosyalar)::value_type))) return false;
    form_.dosyalar.emplace_back(std::move(ad), YuklenenDosya{std::move(dosyaAdi), {}});
    return true;
  }

  temel::Hata Asildi() const {
    return temel::Hata(temel::Bicimle("form okunamadı: alanları %d bayt sınırına sığmıyor", sinir_),
                       GovdeSiniriAsildi);
  }

  Form& Okunan() { return form_; }

 private:
  bool Ode(std::size_t bedel) {
    harcanan_ += bedel;
    return harcanan_ <= sinir_;
  }

  std::uint64_t sinir_;
  std::uint64_t harcanan_ = 0;
  Form form_;
};

int HexDegeri(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fields split at "&", a name from its value at the first "=", "+" read as a space and
// "%" with two hex digits as that byte. A "%" not followed by two hex digits stays as
// written, as in the query string the library decodes.
class UrlFormu final : public FormOkuyucu {
 public:
  explicit UrlFormu(std::uint64_t sinir) : girdiler_(sinir) {}

  bool Oku(std::string_view parca) override {
    if (hata_) return false;
    for (char c : parca)
      if (!Bayt(c)) {
        hata_ = girdiler_.Asildi();
        return false;
      }
    return true;
  }

  temel::HataVeya<Form> Bitir() override {
    if (hata_) return std::unexpected(*hata_);
    KacisiBosalt();
    return std::move(girdiler_.Okunan());
  }

 private:
  enum class Yer { Arada, Ad, Deger };

  bool Bayt(char c) {
    if (c == '&') {
      KacisiBosalt();
      yer_ = Yer::Arada;
      return true;
    }
    if (yer_ == Yer::Arada) {
      if (!girdiler_.Alan({})) return false;
      yer_ = Yer::Ad;
    }
    if (c == '=' && yer_ == Yer::Ad) {
      KacisiBosalt();
      yer_ = Yer::Deger;
      return true;
    }
    Coz(c);
    return true;
  }

  std::string& Hedef() {
    auto& alan = girdiler_.Okunan().alanlar.back();
    return yer_ == Yer::Ad ? alan.first : alan.second;
  }

  // An escape cut by the network waits in kacis_ for its digits.
  void Coz(char c) {
    if (kacis_.empty()) {
      if (c == '%')
        kacis_ = c;
      else
        Hedef() += c == '+' ? ' ' : c;
      return;
    }
    if (HexDegeri(c) < 0) {
      KacisiBosalt();
      Coz(c);
      return;
    }
    kacis_ += c;
    if (kacis_.size() == 3) {
      Hedef() += static_cast<char>(HexDegeri(kacis_[1]) * 16 + HexDegeri(kacis_[2]));
      kacis_.clear();
    }
  }

  void KacisiBosalt() {
    if (kacis_.empty()) return;
    Hedef() += kacis_;
    kacis_.clear();
  }

  Girdiler girdiler_;
  Yer yer_ = Yer::Arada;
  std::string kacis_;
  std::optional<temel::Hata> hata_;
};

class CokParcali final : public FormOkuyucu {
 public:
  CokParcali(MHD_Connection* baglanti, std::uint64_t sinir, std::optional<std::uint64_t> uzunluk)
      : girdiler_(sinir),
        ayirici_(MHD_create_post_processor(baglanti, kParcaTamponu, Parca, this)) {
    if (uzunluk && *uzunluk <= sinir) govde_.reserve(static_cast<std::size_t>(*uzunluk));
  }
  ~CokParcali() override {
    if (ayirici_ != nullptr) MHD_destroy_post_processor(ayirici_);
  }
  CokParcali(const CokParcali&) = delete;
  CokParcali& operator=(const CokParcali&) = delete;

  bool Gecerli() const { return ayirici_ != nullptr; }

  bool Oku(std::string_view parca) override {
    govde_.append(parca);
    return true;
  }

  temel::HataVeya<Form> Bitir() override {
    const bool okundu = MHD_post_process(ayirici_, govde_.data(), govde_.size()) == MHD_YES;
    std::string().swap(govde_);
    const bool bitti = MHD_destroy_post_processor(ayirici_) == MHD_YES;
    ayirici_ = nullptr;
    if (hata_) return std::unexpected(*hata_);
    if (!okundu) return std::unexpected(temel::Hata("form okunamadı"));
    if (!bitti) return std::unexpected(temel::Hata("form okunamadı: gövde yarıda kesildi"));
    return std::move(girdiler_.Okunan());
  }

 private:
  // Called by the library, which is C: nothing may be thrown through it. A failure is
  // kept as the form's error and the library told to stop.
  static MHD_Result Parca(void* cls, MHD_ValueKind, const char* ad, const char* dosyaAdi,
                          const char*, const char*, const char* veri, std::uint64_t konum,
                          std::size_t boyut) noexcept {
    auto& o = *static_cast<CokParcali*>(cls);
    try {
      if (!o.Parcaya(ad, dosyaAdi, konum)) return MHD_NO;
      Form& form = o.girdiler_.Okunan();
      (o.dosyada_ ? form.dosyalar.back().second.baytlar : form.alanlar.back().second)
          .append(veri, boyut);
      return MHD_YES;
    } catch (const std::exception& e) {
      o.hata_ = temel::Hata(temel::Bicimle("form okunamadı: %v", e.what()));
    } catch (...) {
      o.hata_ = temel::Hata("form okunamadı");
    }
    return MHD_NO;
  }

  // The library calls at offset 0 once at the start of each part.
  bool Parcaya(const char* ad, const char* dosyaAdi, std::uint64_t konum) {
    if (konum != 0 && acik_) return true;
    if (ad == nullptr) {
      hata_ = temel::Hata("form okunamadı: çok parçalı gövdede adı olmayan bir parça var");
      return false;
    }
    // A file box left empty still sends a part with an empty file name: that is no file.
    dosyada_ = dosyaAdi != nullptr && *dosyaAdi != '\0';
    acik_ = dosyada_ ? girdiler_.Dosya(ad, dosyaAdi) : girdiler_.Alan(ad);
    if (!acik_) hata_ = girdiler_.Asildi();
    return acik_;
  }

  Girdiler girdiler_;
  MHD_PostProcessor* ayirici_;
  std::string govde_;
  bool acik_ = false;     // a part has been opened
  bool dosyada_ = false;  // the part opened last is a file
  std::optional<temel::Hata> hata_;
};

}  // namespace

std::unique_ptr<FormOkuyucu> UrlFormuOkuyucu(std::uint64_t sinir) {
  return std::make_unique<UrlFormu>(sinir);
}

std::unique_ptr<FormOkuyucu> CokParcaliOkuyucu(MHD_Connection* baglanti, std::uint64_t sinir,
                                               std::optional<std::uint64_t> uzunluk) {
  auto okuyucu = std::make_unique<CokParcali>(baglanti, sinir, uzunluk);
  if (!okuyucu->Gecerli()) return nullptr;
  return okuyucu;
}

}  // namespace ag

#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The row types of marketplace settlement statements and the class that every later
// step works with.
namespace donustur {

// The class of a row type. Its value is the Turkish class name itself, one of the
// constants below; a row whose type is not in the table has the empty class.
struct TurSinifi {
  std::string_view ad;
  friend constexpr bool operator==(TurSinifi, TurSinifi) = default;
  friend constexpr auto operator<=>(TurSinifi, TurSinifi) = default;
};

inline constexpr TurSinifi SinifSatis{"satış"};
inline constexpr TurSinifi SinifIade{"iade"};
inline constexpr TurSinifi SinifSaticiIndirimi{"satıcının karşıladığı indirim"};
inline constexpr TurSinifi SinifPlatformIndirimi{"platformun karşıladığı indirim"};
inline constexpr TurSinifi SinifDuzeltme{"düzeltme"};
inline constexpr TurSinifi SinifKomisyon{"komisyon"};
inline constexpr TurSinifi SinifKomisyonIadesi{"komisyon iadesi"};
inline constexpr TurSinifi SinifDiger{"diğer"};
inline constexpr TurSinifi SinifStopaj{"stopaj"};
inline constexpr TurSinifi SinifStopajIptali{"stopaj iptali"};
inline constexpr TurSinifi SinifBaskaStopaj{"başka stopaj"};
inline constexpr TurSinifi SinifErkenOdeme{"erken ödeme"};
inline constexpr TurSinifi SinifTransfer{"transfer"};
inline constexpr TurSinifi SinifSaticiFaturasi{"satıcının kestiği fatura"};
inline constexpr TurSinifi SinifHakedisOdemesi{"hakediş ödemesi"};
inline constexpr TurSinifi SinifKesintiFaturasi{"kesinti faturası"};
inline constexpr TurSinifi SinifKargoFaturasi{"kargo faturası"};
inline constexpr TurSinifi SinifGonderiKargosu{"gönderi kargosu"};
inline constexpr TurSinifi SinifIadeKargosu{"iade kargosu"};
inline constexpr TurSinifi SinifHizmetBedeli{"hizmet bedeli"};
inline constexpr TurSinifi SinifCeza{"ceza"};
inline constexpr TurSinifi SinifTazmin{"tazmin"};
inline constexpr TurSinifi SinifReddedilenFatura{"reddedilen fatura"};
inline constexpr TurSinifi SinifReklam{"reklam"};

// One row type of a marketplace channel.
struct TurBilgisi {
  std::string Ad;                      // as the channel's API exports write it
  std::vector<std::string> Etiketler;  // as its downloaded files write it
  TurSinifi Sinif;
  bool SaticiKeser = false;  // the seller issues the invoice for this type
  friend bool operator==(const TurBilgisi&, const TurBilgisi&) = default;
};

// The row type of the channel ("trendyol", "hepsiburada") that the type text names, by
// its name or a label, blind to letter case, Turkish letters, spaces and punctuation.
// Nothing for a channel without a table or a text without a letter or digit.
std::optional<TurBilgisi> TurBul(std::string_view kanal, std::string_view tur);

// A commission or commission-refund type; types outside the table by their wording.
bool KomisyonAdli(std::string_view tur);
// A commission type that is not an invoice; types outside the table by their wording.
bool KomisyonTuru(std::string_view tur);
// An e-commerce withholding or its cancellation; types outside the table by their
// wording.
bool StopajAdli(std::string_view tur);

// The channel knows at least one row type of the class.
bool SinifVar(std::string_view kanal, TurSinifi sinif);

}  // namespace donustur

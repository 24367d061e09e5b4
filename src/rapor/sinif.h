#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rapor/model.h"

// The classes of open items by what the seller should do about them. The month summary
// and the pages read the classes by index and compare their titles.
namespace rapor {

inline constexpr std::array<std::string_view, 4> SinifAdlari{
    "Bankada bulundu ama geç geldi",
    "Eksik yattı",
    "Adayı var, kararınızı bekliyor",
    "Bu dönemin dosyalarında karşılığı görünmüyor",
};
inline constexpr std::string_view BankaGrubuAdi = "Bankada karşılığı belirlenemeyen hareketler";
inline constexpr std::string_view FazlaAdi = "Tolerans içinde fazla yattı";
inline constexpr std::string_view BankaSonrasiAdi =
    "Banka dosyası bu ödemelerin tarihinden önce ya da hemen sonra bitiyor";

// The class of bank movements without a place, beside the four classes.
inline constexpr int kBankaGrubu = 4;

// The class of an item: 0 to 3, or kBankaGrubu.
int sinifOf(const Kalem& kalem);

// The item does not come from the bank and is of class 0, 1 or 3.
bool GecGeldi(const Kalem& kalem);
bool EksikYatti(const Kalem& kalem);
bool KarsiligiYok(const Kalem& kalem);

// The part of the item that did not reach the bank: minus its difference when it has
// one, else its amount.
std::int64_t YatmayanKisim(const Kalem& kalem);

}  // namespace rapor

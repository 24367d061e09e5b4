#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "donustur/taraf_ic.h"

namespace donustur {

// One bank file under conversion, with what every step of both passes asks about.
struct bankaDosyasi {
  bankaDosyasi(Dosya& d, const std::vector<Taraf>& taraflar)
      : dosya(d), arayici(taraflar), tutarVar(d.eslendi("tutar")) {}

  Dosya& dosya;
  tarafArayici arayici;
  // "tutar" has a column; otherwise the amount is the credit less the debit.
  bool tutarVar;

  // The amount cell, or the debit or the credit cell, is not blank.
  bool tutarYazili(std::size_t satir) const;
  // A row with a date or an amount: a movement, or at least a line that looks like one.
  bool hareketSatiri(std::size_t satir) const;
};

// The signed amount of one row: "tutar" as the direction reading signs it, or "alacak"
// less the magnitude of "borc". On failure the advice to print beside the error.
std::expected<std::int64_t, TutarHatasi> bankaTutari(Dosya& dosya, std::size_t satir,
                                                     bool tutarVar);

// Descriptions after the continuation rows, and which rows were description only.
struct devamlar {
  std::vector<std::string> aciklamalar;  // per row: its description, continuations joined
  std::vector<bool> yalnizAciklama;
};

// The first pass: joins continuation rows to the movement above when the user asked for
// it, and reports every continuation that could give a party's name to the wrong
// movement.
devamlar devamlariBirlestir(Sonuc& sonuc, bankaDosyasi& banka);

}  // namespace donustur

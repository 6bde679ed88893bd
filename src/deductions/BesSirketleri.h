#pragma once
// The private-pension (BES) companies of BES_Sirketleri in the shared database, kept once for
// every institution; a person points to one by its code in Personel_Genel.Per_BES_Sirketi (0 =
// none).
//
// Rules:
//   * a company is found by its code (Kodu, index INX); the code of a stored company never
//     changes, because the persons' Per_BES_Sirketi would lose it: a new code is a new company;
//   * a code must be a whole number 1..32767 and not taken by another company; a name must not
//     be blank; the four economic codes are 0..255 (empty counts as 0);
//   * loading the standard companies replaces every row in one unit of work; before it the
//     caller may tell the user how many persons of the institution keep a code that the standard
//     list does not hold.
// Refusals throw IsHatasi with the message for the user and no routine; database errors throw
// IsHatasi of routine "Frm_BES_Sirketleri:<step>".

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/Database.h"

namespace BesSirketleri {

struct Sirket {
  int kodu = 0;
  QString adi;
  QString vergiKimlikNo;
  QString bankaIbanNo;
  QString hesapKodu;
  std::array<int, 4> ekonomikKodu{};
  bool operator==(const Sirket&) const = default;
};

inline const QString kKodBos = QStringLiteral("Şirket Kodunu Giriniz.");
inline const QString kAdBos = QStringLiteral("Şirket Adını Giriniz.");

// The companies in code order (name trimmed).
QList<Sirket> Listele(const mvx::db::Database& sabitDb);
// The companies in name order, as the pickers list them.
QList<Sirket> AdSirasiyla(const mvx::db::Database& sabitDb);
std::optional<Sirket> Oku(const mvx::db::Database& sabitDb, int kodu);
// The company's name; empty when there is none.
QString Adi(const mvx::db::Database& sabitDb, int kodu);

// What the entry boxes hold, as typed.
struct Girdi {
  QString kodu, adi, vergiKimlikNo, bankaIbanNo, hesapKodu;
  std::array<QString, 4> ekonomikKodu;
};
// Which box a refusal is about, for the focus.
enum class Alan { Kodu, Adi, EkonomikKodu, Iban };
// A refusal of the entry: the message and the box.
struct Red {
  QString mesaj;
  Alan alan;
  int ekonomikKodu = 0;  // 1..4 for Alan::EkonomikKodu
};
// Checks the boxes; the company to write, or the refusal. With `eskiKodu` the company being
// changed (its code must stay); without it a new company (its code must be free).
std::optional<Red> Denetle(const mvx::db::Database& sabitDb, const Girdi& g, std::optional<int> eskiKodu,
                           Sirket* sirket);
// Writes the company: a new row (eskiKodu none) or the row of eskiKodu. Refusals as Denetle,
// thrown as IsHatasi with no routine.
Sirket Kaydet(const mvx::db::Database& sabitDb, const Girdi& g, std::optional<int> eskiKodu);

// The number of persons of the payroll database (any month of its year) whose company code is
// above 0 and not among the standard companies: their code would lose its company when the
// standard list is loaded.
int StandartDisiKodluKisiSayisi(const mvx::db::Database& bordroDb);
// The question before the standard list is loaded.
QString VarsayilanSorusu(int standartDisiKisi);
// Replaces every company by the standard list, in one unit of work.
void VarsayilanlariYukle(const mvx::db::Database& sabitDb);

}  // namespace BesSirketleri

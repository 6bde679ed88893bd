#pragma once
// The persons a cash voucher lists and which of them can be ticked (PersonelGetir): the active
// month's personnel filtered by the personnel-kind list the screen offers, leavers left out when
// the month's constants hide them, and the voucher family deciding who is tickable.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/Donem.h"

namespace NakitFisi {

// The two lists of the screen's " Personel Türü" box.
const QStringList& GenelPersonelTurleri();  // "Normal Personel + Ücretli Memur" .. "Geçici SSK'lılar"
const QStringList& SgkPersonelTurleri();    // "Tüm SSKlılar" .. "Geçici SSK'lılar"
// The kinds (Per_Ucretli) an entry of a list lists; kind 0 also stands for an empty kind.
QList<int> GenelListeTurleri(int secim);
QList<int> SgkListeTurleri(int secim);

struct PersonelSatiri {
  int no = 0;         // Per_Sira_No
  QString adSoyad;    // "Ad Soyad"
  QString gorevYeri;  // Per_Gorev_Yeri_Okul, trimmed
  QString soyadAd;    // "Soyad Ad", trimmed
  QString vergiNo;    // Per_Vergi_No, trimmed
  int ucretli = 0;
  bool secilebilir = true;  // a tick box reading "1"; otherwise a blue row without a tick
};

// Whether a person of kind `ucretli` can be ticked on a voucher of family `bytSSK` and
// definition `tanimNo` ("Normal Personeller Çıksın" for family 1).
bool Secilebilir(int bytSSK, int tanimNo, int ucretli, bool normalPersonel);

// The persons of the active month for definition `tanimNo`: definition 5 filters by the SGK
// list's entry `secim`, 6 and 8 list everybody, any other number by the general list's entry.
QList<PersonelSatiri> PersonelGetir(const Donem& donem, int tanimNo, int bytSSK, int secim, bool normalPersonel);

}  // namespace NakitFisi

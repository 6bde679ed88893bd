#pragma once
// The pre-information of a bank file run: every institution, general and result field the bank's
// layout uses, each with its caption and proposed value. The dialog
// Form_Disket_Hazirlama_On_Bilgileri shows them for the user to check; a run without the dialog
// (a list or e-mail with the bank file attached) takes the proposed values as they are.
//
//   const Banka::OnBilgiler b = Banka::OnBilgileriHazirla(*desen, baglam);
//   Banka::DisketDegerleri v = Banka::OnBilgiDegerleri(b);   // what "&Tamam" stores
//
// Lists, one per column pair of the dialog's grid: the fields of the first institution record, the
// general fields, the result fields, the fields of the second institution record, in item order; a
// field used twice has two rows, and the later row's value is the one stored. Person fields take
// their values from the bank list and are not listed. An institution field of the person record
// belongs to the first record's values, one of the result record to the values of the last
// institution record the file writes (the second when the layout has one).

#include <QDate>
#include <QList>
#include <QString>

#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "engine/SecimListeleri.h"

namespace Banka {

// What the proposed values are made of.
struct OnBilgiBaglami {
  genelmodule::SeciliBanka banka;  // the chosen bank of the institution
  int ay = 0;                      // the working month index
  QString yil;                     // the working year
  QString kurumAdi;                // the institution's name
  QString odemeTuru;               // the payment kind typed in the bank list
  QDate bugun;                     // today's date (K3, K4, K5, K10 follow it)
};

struct OnBilgiAlani {
  int no = 0;              // field number
  QString baslik;          // caption
  QString deger;           // value (proposed, then as typed)
  bool saltOkunur = false; // a value the writer computes or fixes itself (S2, S3, S9, S11)
  bool operator==(const OnBilgiAlani&) const = default;
};

struct OnBilgiler {
  QList<OnBilgiAlani> kurum1, genel, sonuc, kurum2;
  int satirSayisi() const {
    return int(std::max({kurum1.size(), genel.size(), sonuc.size(), kurum2.size()}));
  }
};

// The dialog's captions and proposed values of institution field `no` (the same for both records).
OnBilgiAlani KurumOnBilgisi(int no, const OnBilgiBaglami& b);
// The result field `no`: caption and value both the constant the bank expects ("WW", "MTRL", ...);
// empty for S2, S3, S11, S12, S13, S14; S9 is "2" (the writer always writes it).
OnBilgiAlani SonucOnBilgisi(int no);

// The lists of the layout, with the captions of its general-field definitions (read by code).
OnBilgiler OnBilgileriHazirla(const DisketDeseni& desen, const OnBilgiBaglami& b);
// The values of the run from the lists (fields the layout does not use stay empty).
DisketDegerleri OnBilgiDegerleri(const OnBilgiler& b);
// The proposed values of a run without the dialog.
DisketDegerleri OnerilenDegerler(const DisketDeseni& desen, const OnBilgiBaglami& b);

}  // namespace Banka

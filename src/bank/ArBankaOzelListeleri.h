#pragma once
// The bank lists in the columns five banks ask for, all printing the bank-list grid vspBilgi:
// Halk Bankası, Garanti, Yapı Kredi, Vakıf and Ziraat. The Halk, Yapı Kredi, Vakıf and Ziraat lists
// share one frame (a row of headings, one line per person, no totals); the Garanti list is the
// bank list in a shorter form, with its groups of 42 and running totals.

#include <QPair>
#include <functional>

#include "bank/BankaRaporu.h"

namespace Banka {

// A name split into first name and surname at blanks: one word is a first name, two are first
// name and surname, more give the surname the last word and the first name the others.
QPair<QString, QString> adSoyadAyir(const QString& ad);

// The account a Ziraat list shows: an account of 16 characters or more whole; a shorter one as
// the 19-character Ziraat account: the branch code, the account filled on the left with "0" to
// 11 characters (an account of 11 to 15 characters whole), and "0000".
QString ziraatHesapNo(const QString& subeKodu, const QString& hesap);
// The customer number and the account suffix of a short Ziraat account; both empty for an account
// of 16 characters or more.
QString ziraatMusteriNo(const QString& hesap);
QString ziraatEkNo(const QString& hesap);

// Frame of the Halk, Yapı Kredi, Vakıf and Ziraat lists.
class BankaOzelListesi : public BankaRaporu {
  Q_OBJECT
 public:
  const mvx::grid::Sheet& bilgi() const { return bilgi_; }
  const BankaListesiBaskisi& baski() const { return baski_; }

 protected:
  BankaOzelListesi(const QString& ad, const QString& aktarimAdi, const mvx::grid::Sheet& vspBilgi,
                   const BankaListesiBaskisi& baski, int kagit, const std::vector<Kolon>& kolonlar);
  void listeBasladi() override;

  const mvx::grid::Sheet& bilgi_;
  BankaListesiBaskisi baski_;
  int kagit_;
};

class ArBankaListesiVakifBank : public BankaOzelListesi {
  Q_OBJECT
 public:
  ArBankaListesiVakifBank(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski);

 protected:
  bool satirDoldur(int satir) override;
};

class ArBankaListesiHalkBankasi : public BankaOzelListesi {
  Q_OBJECT
 public:
  // kurumSatirlari: the grid is the bank e-mail sender's of all institutions, whose columns 18
  // and 20 carry each row's own institution's firm code and account.
  ArBankaListesiHalkBankasi(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski,
                            bool kurumSatirlari = false);

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  bool kurumSatirlari_;
};

class ArBankaListesiZiraatBankasi : public BankaOzelListesi {
  Q_OBJECT
 public:
  ArBankaListesiZiraatBankasi(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  bool satirDoldur(int satir) override;
};

class ArBankaListesiYapiKrediBankasi : public BankaOzelListesi {
  Q_OBJECT
 public:
  ArBankaListesiYapiKrediBankasi(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  bool satirDoldur(int satir) override;
};

class ArBankaListesiGaranti : public BankaRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kGrupSatiri = 42;
  ArBankaListesiGaranti(const mvx::grid::Sheet& vspBilgi, const BankaListesiBaskisi& baski);

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;

 private:
  const mvx::grid::Sheet& bilgi_;
  BankaListesiBaskisi baski_;
  std::array<Para, 4> satirTutari_{}, toplam_{};
};

// What the "&Excel" tool of the Ziraat and Yapı Kredi lists does: the workbook of the list's rows
// (installed by the bank screens; the layouts need no window).
using CalismaKitabiKaydedici = std::function<void(BankaOzelListesi& liste)>;
struct ExcelAraclari {
  CalismaKitabiKaydedici ziraat, yapiKredi;
};
ExcelAraclari& ExcelAraclariniAl();

}  // namespace Banka

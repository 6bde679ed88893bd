#pragma once
// The treasury transaction voucher ("SAYMANLIK İŞLEM FİŞİ") of a salary advance: the net pay of
// the ticked persons of a personnel group becomes the debit of the advance line (171 "Maaş
// Avansları") and the credit of the payment-order line (103) of a six-line voucher, printed as
// "MUHASEBE İŞLEM FİŞİ" by ArSaymanlikIslemFisi.
//
// The reasons, the attachments, the header option and the named voucher lines stay between uses
// in the institution's file SIF<n>.dat of the program folder: 9 records, then 18 per line whose
// name (cell 18) is not empty, read back packed from line 1; amounts are not kept.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace mvx::grid {
class Sheet;
}

namespace SaymanlikFisi {

inline constexpr int kSatirSayisi = 6;

// The personnel groups of the drop-down list " Personel Türü", in its order.
const QStringList& PersonelTurleri();
// The SQL condition of group `tur` (0..3) on the personnel kind column `sutun`.
QString TurKosulu(int tur, const QString& sutun = QStringLiteral("Per_Ucretli"));

// The personnel grid spPersonel of group `tur` in the period's month, in Per_Sira_No order, ten
// columns: 1 number, 2 name, 3 duty, 4 tick ("1"), 5 tax number, 6 surname and name, 7 accounting
// number, 8 pension number, 9 bank account, 10 the net to pay (Per_Net less
// Per_VergiIadesi_DamgaVergisi of the person's result row of the month; empty without one).
void PersonelleriListele(const Donem& donem, int tur, mvx::grid::Sheet& personel);
// The advance: column 10 summed over the ticked rows (column 4 "1").
Para AvansTutari(const mvx::grid::Sheet& personel);

struct Fis {
  QString neden1, neden2;
  std::array<QString, 6> ekler;
  bool kurumsalKodTam = false;
  std::array<DigerMasraflar::FisSatiri, kSatirSayisi> satirlar;
  // Not kept in the file.
  QString tarih;  // as typed, dd.MM.yyyy
  QString alacakliAdi, vergiNo, vergiDairesi, bankaMetni, hesapNo, subeSaymanlikNo;

  DigerMasraflar::FisSatiri& satir(int no) { return satirlar[size_t(no - 1)]; }
  const DigerMasraflar::FisSatiri& satir(int no) const { return satirlar[size_t(no - 1)]; }
};

struct Toplamlar {
  Para borc, alacak;
};

// "SIF<n>.dat".
QString DosyaAdi(int kurumNo);
bool DosyaVar(const QString& programYolu, int kurumNo);
// Writes the file (atomically); a text holding a double quote is refused; a failed write throws
// IsHatasi naming the file.
void Text_Kayit(const QString& programYolu, int kurumNo, const Fis& fis);
// Reads the file: reasons, attachments, the option, then the stored lines from line 1 on (a line
// the file ends inside keeps what it read); every amount emptied. False without a file.
bool Text_Oku(const QString& programYolu, int kurumNo, Fis& fis);

// The standard lines 1 and 2 on the institutional code `kurumsalKod` ("13013162" when empty);
// the option unticked; amounts and lines 3 to 6 left as they are.
void VarsayilanlariYukle(Fis& fis, const QString& kurumsalKod);
// Line 1's debit and line 2's credit become the advance; their other amounts are emptied.
void AvansTutariniYaz(Fis& fis, const Para& tutar);
Toplamlar ToplamlariHesapla(const Fis& fis);

// One of the institution's banks as the bank list shows it.
struct Banka {
  QString metin;             // "<BankaSiraNo> - <BankaAdi> <BankaSubesi>"
  QString hesapNo;           // BankaKurumHesapNo
  QString saymanlikSubeKodu; // BankaSaymanlikSubeKodu of its branch
};
// The institution's banks (three at most), in BankaSiraNo order.
QList<Banka> Bankalar(const Donem& donem);
// Sb_VergiSicilNo and Sb_VergiDairesi of the period's month (trimmed; empty without constants).
std::pair<QString, QString> VergiBilgileri(const Donem& donem);

// The printed voucher: lines 1 to 6 with a debit or a credit above 0, packed; the paper Letter
// when the other-expenses voucher's stored dot-matrix option is on, else A4.
OdemeEmri::Belge Belgesi(const Donem& donem, const Fis& fis, const QString& paraBirimi, const QString& kurusBirimi);

class ArSaymanlikIslemFisi : public rpt::Report {
  Q_OBJECT
 public:
  explicit ArSaymanlikIslemFisi(OdemeEmri::Belge belge, QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void reportStart() override;
  void reportEnd() override;

 private:
  OdemeEmri::Belge belge_;
};

}  // namespace SaymanlikFisi

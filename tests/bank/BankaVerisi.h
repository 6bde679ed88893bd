#pragma once
// The fixture of the bank tests: copies of the real templates (institution 1, year 2026) and small
// writers of personnel, result, extra-lesson, overtime and special-deduction rows, of banks and
// branches and of the institution's banks.

#include <QString>
#include <QVariant>

#include "bank/BankaListesi.h"
#include "common/durum/Durum.h"
#include "platform/money/Para.h"
#include "support/SablonluProgram.h"

namespace bankatest {

// An amount in kuruş: tl(1234.56) is 1.234,56.
inline Para tl(double tutar) { return Para::fromDoubleBankers(tutar); }
inline QVariant v(const Para& p) { return QVariant::fromValue(p); }
// A Ziraat IBAN of account `hesap` (16 digits, zero-filled) with its ISO 13616 check digits:
// ziraatIbani(1) is "TR420001000000000000000001".
QString ziraatIbani(qint64 hesap);
// The IBAN as an officer may type it: in small letters and groups of four,
// "TR050001000123000000111111" as "tr05 0001 0001 2300 0000 1111 11".
QString gruplu(const QString& iban);

struct Kisi {
  qint32 no = 0;
  QString ad, soyad;
  int ucretli = 0;
  QString hesap1, hesap2;     // Per_Banka_Hesap_No, Per_Banka_Hesap_No_1
  QString tc;                 // Per_TcKimlikNo (default: from the number)
  QString kadroDurumu;        // Per_Kadro_Durumu
  QVariant islemTarihi;       // Per_Islem_Tarihi
  QString gorev = QStringLiteral("Öğretmen");
};

class BankaFixture : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override;

  void kisiEkle(const Kisi& k, int ay = 1);
  // Personel_Aylik_Hesap (or another result table of the same layout) of (no, ay).
  void sonucEkle(qint32 no, int ay, const Para& net, const Para& vergiIadesi = {}, const Para& damga = {},
                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  void ekDersEkle(qint32 no, int ay, const Para& net, const Para& agi = {});
  void fazlaMesaiEkle(qint32 no, int ay, const Para& eleGecen);
  void ozelKesintiEkle(qint32 no, int ay, int kesNo, const QString& tur, const Para& tutar);
  // The month's kind definition (Sabit_Ozel_Kesintiler).
  void ozelKesintiTuru(int ay, int kesNo, const QString& tur);
  void mutemet(int ay, qint32 no);
  void kurumBankasi(int siraNo, int bankaKodu, const QString& adi, const QString& subesi, const QString& subeKodu,
                    const QString& hesapNo, const QString& firmaKodu = {}, int subeSiraNo = 0);
  void banka(int kodu, const QString& adi, const QString& dosyaAdi = {});
  void sube(int siraNo, int bankaKodu, const QString& adi, const QString& subesi, const QString& subeKodu = {},
            const QString& saymanlikKodu = {}, const QString& email = {});

  // Another institution of Okullar and, with its payroll database, a copy of the template as
  // <folder>/<no>/2026/BORDRO.MDB, opened (institution 1 is the fixture's own). The writers
  // below write to the database hedefAl() chose (the fixture's by default).
  mvx::db::Database kurumEkle(int no, const QString& ad, bool bordroDosyasi = true);
  void hedefAl(const mvx::db::Database& db) { hedef_ = db; }
  void hedefBirak() { hedef_ = bordro(); }
  const mvx::db::Database& hedef() const { return hedef_; }

  // A list of the fixture's period with the given options, filled and built.
  void listeHazirla(Banka::BankaListesi& liste);

 private:
  mvx::db::Database hedef_;
};

}  // namespace bankatest

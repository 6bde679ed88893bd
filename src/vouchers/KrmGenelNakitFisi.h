#pragma once
// The cash voucher of one definition for every ticked institution, without a window
// (frmKrmGenelNakitFisi shows it): an editor of the working institution's voucher definitions and
// the print run that computes each institution's voucher as the one-institution voucher does
// (GenelNakitFisi) and either prints it, copies times, or adds it into one summed voucher.
//
//   KrmGenelNakitFisi krm(0);
//   krm.Yukle(donem);
//   krm.kodMetni = "1";
//   krm.TanimYukle(donem);
//   KrmGenelNakitFisi::Secenekler s;
//   s.nusha = 2;
//   s.tanimiKaydet = true;      // the user agreed to store the definition into each institution
//   auto sonuc = krm.Yazdir(s, ilerleme);
//
// Each institution computes with the screen's definition (stored into its database, as one unit
// of work with its first bank as payee, when the user agreed and may write) and the screen's run
// ticks of rows 1 to 10; a ticked difference row means all of its own difference periods. The
// chosen institution is in force again at the end, whatever happens; the result names what became
// of every institution.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "vouchers/ArGenelNakitFisiBos.h"
#include "vouchers/GenelNakitFisi.h"

class KrmGenelNakitFisi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmGenelNakitFisi");
  static inline const QString kNushaHatasi = QStringLiteral("Nüsha sayısı 0 veya daha büyük bir tam sayı olmalıdır.");
  static inline const QString kTanimSecilmemis = QStringLiteral("Önce Nakit Fişi Seçimi Yapmalısınız.");
  static inline const QString kTanimSecilmemisBaslik = QStringLiteral("Hiçbir nakit seçilmemiş");
  // Columns of the institution grid.
  enum { kNo = 1, kAdi = 2, kSec = 3 };
  // Columns of the lines grid.
  enum { dHesap = 1, dFonk1 = 2, dFinans = 6, dEko1 = 7, dBorc = 11, dAlacak = 12, dAdi = 13, dKalem = 14, dDetay = 15 };
  static constexpr NakitFisi::DetaySutunlari kDetaySutunlari{dHesap, dFonk1, dFinans, dEko1, dAdi, dKalem};

  explicit KrmGenelNakitFisi(int bytSSK = 0);

  int bytSSK() const { return bytSSK_; }
  QString Baslik() const;  // "NUVEX Genel Nakit Fişi" ..., without the month

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }      // vspKurumlar
  mvx::liste::ListeSecimi& secim() { return secim_; }
  mvx::grid::Sheet& hesaplar() { return hesaplar_; }      // vspHesaplar
  mvx::grid::Sheet& detay() { return detay_; }            // vspDetay (in fraDetay)
  mvx::grid::Sheet& ilgiliNeden() { return ilgiliNeden_; }
  mvx::grid::Sheet& tetkikEden() { return tetkikEden_; }
  mvx::grid::Sheet& sendikalar() { return sendikalar_; }  // vspSendika, the accumulated unions
  mvx::grid::Sheet& eczaneler() { return eczaneler_; }    // vspEczane (nothing fills it)

  NakitFisi::TanimBasligi baslik;  // name and options (the payee is not this screen's)
  QString kodMetni;
  QString islemTarihi;             // mskIslemTarihi: the date of the printed vouchers

  // The load: the institutions (ordered by name, all ticked), the month's difference rows, the
  // item list, seeding an empty definitions table from the template.
  void Yukle(const Donem& donem);
  void KurumYukle(const mvx::db::Database& sabitDb);
  // The copies shown at first: the stored count (0 reads as 1), 3 when the list has no row yet.
  static int NushaSayisiOku(const mvx::db::Database& sabitDb);
  // The copies box read: a whole number of 0 or more, else std::nullopt.
  static std::optional<int> NushaSayisi(const QString& kutu);

  int kod() const;
  void TanimYukle(const Donem& donem);
  NakitFisi::Tanim tanim() const;
  bool degisti() const;
  // Saves the definition into the working institution's database when it changed and the user
  // may write: the columns this screen shows; the stored payee and bank stay.
  bool TanimKaydet(const Donem& donem, bool yazmaHakki);
  void EkraniTemizle();
  void SendikaAyriAyriAyarla(bool ayri);
  void EczaneAyriAyriAyarla(bool ayri);
  void KalemSec(int satir, int kalem);
  bool SatirTasi(int satir, int yon);
  NakitFisi::HesapSecimi hesapSecimi() const;

  struct Secenekler {
    bool icmal = false;           // "Tüm Kurumlar Tek Nakit Fişinde Toplansın"
    int nusha = 1;
    bool tanimiKaydet = false;    // store the definition into each institution (asked once)
    bool yazmaHakki = false;
    QString paraBirimi = QStringLiteral("TL"), kurusBirimi = QStringLiteral("Krş");
  };
  // What became of an institution.
  enum class KurumDurumu { Yazdirildi, Toplandi, TutarYok, PersonelYok, BordroYok, Hata };
  struct KurumRaporu {
    int no = 0;
    QString ad;
    KurumDurumu durum = KurumDurumu::Yazdirildi;
    QString aciklama;  // the error, or the warnings of its calculation
  };
  struct Sonuc {
    std::unique_ptr<ArGenelNakitFisiBos> rapor;  // the gathered pages (maybe none)
    QList<KurumRaporu> kurumlar;
    NakitFisi::KurumlarToplami toplam;
    bool iptalEdildi = false;
  };
  // The print run over the ticked institutions. Refuses (IsHatasi) a definition number 0 and a
  // run without a ticked run row. Each institution's period is made from the chosen period
  // `secili`, whose header the summed voucher takes.
  Sonuc Yazdir(const Donem& secili, const Secenekler& s, mvx::liste::ListeIlerleme& ilerleme,
               const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);
  // One line per institution: "<number> - <name>: <what happened>".
  static QStringList RaporMetni(const QList<KurumRaporu>& r);

 private:
  void detayHucreleriniKur(int satir);

  int bytSSK_;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::Sheet hesaplar_, detay_, ilgiliNeden_, tetkikEden_, sendikalar_, eczaneler_;
  std::optional<NakitFisi::Tanim> kayitli_;
  NakitFisi::TanimBasligi yuklenen_;  // the loaded header: the options this screen does not show
};

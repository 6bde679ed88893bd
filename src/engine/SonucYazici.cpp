/*
 * Turns a finished calculation into a stored row: SonucSatiriOlustur completes the columns, a
 * per-table plan holds the INSERT texts, and SonucYazici replaces the old row inside a unit of
 * work. The choice of union column links these parts, since it decides which INSERT is prepared
 * and which members are bound. kaydet wraps yaz with the retry and turns its failures into
 * IsHatasi with the person and month in the message.
 */
#include "engine/SonucYazici.h"

#include <array>
#include <span>
#include <vector>
#include <exception>
#include <stdexcept>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "engine/AyinPrimOranlari.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace Hesaplama {

QString SonucTablosu(const KisiHesabi& h) {
  return h.KistelHesabi ? QStringLiteral("Personel_Kistel") : QStringLiteral("Personel_Aylik_Hesap");
}

// Works on a copy of h.Sonuc, so the calculation itself stays as the engine left it. The union
// column is returned apart from the row because the writer must choose its INSERT by it.
HesapSonucu SonucSatiriOlustur(const KisiHesabi& h, const AyVerileri& ay, int* sendikaSutunu) {
  HesapSonucu s = h.Sonuc;
  s.Per_Sira_No = h.HesapPersonelNo;
  s.Per_Ay = h.HesapAyi;
  const bool eksik = s.Per_EksikGun != 0;
  // The reason is the one of the step that counted the days (the sick report's: "01 İstirahat").
  if (eksik && h.EksikGunNedeni.isEmpty())
    throw std::logic_error("missing days without SGK's reason: the step that counts them must give it");
  // The three texts are assigned on both branches, so nothing that h.Sonuc held in them reaches
  // the row.
  s.Per_EksikGunNedeni = eksik ? h.EksikGunNedeni : QString();
  s.Per_IstirahatSuresindeCalismadi = eksik ? QStringLiteral("E") : QString();
  s.Per_IstenCikisNedeni = h.DonemdeAyrildi ? QStringLiteral("05") : QString();

  const auto& t = h.TazminatTutarlari;
  s.Per_EgitimTazminati = t[2];
  s.Per_OzelHizmetTazminati = t[3];
  s.Per_Ohal = s.Per_OHALtazminati = t[4];
  Para* tazminatlar[] = {&s.Per_Tazminat3, &s.Per_Tazminat4, &s.Per_Tazminat5, &s.Per_Tazminat6,
                         &s.Per_Tazminat7, &s.Per_Tazminat8, &s.Per_Tazminat9, &s.Per_Tazminat10};
  // Slot i + 2 goes to the column numbered one higher: t[2] to Per_Tazminat3, t[9] to
  // Per_Tazminat10. Slots 2 to 4 are therefore stored twice, here and in the named columns above.
  for (size_t i = 0; i < 8; ++i) *tazminatlar[i] = t[i + 2];
  Para* digerler[] = {&s.Per_Diger_Kes1, &s.Per_Diger_Kes2, &s.Per_Diger_Kes3, &s.Per_Diger_Kes4,
                      &s.Per_Diger_Kes5, &s.Per_Diger_Kes6, &s.Per_Diger_Kes7, &s.Per_Diger_Kes8,
                      &s.Per_Diger_Kes9, &s.Per_Diger_Kes10};
  for (size_t i = 0; i < 10; ++i) *digerler[i] = h.DigerKesintiler[i];
  Para* icralar[] = {&s.Per_Icra1, &s.Per_Icra2, &s.Per_Icra3, &s.Per_Icra4, &s.Per_Icra5, &s.Per_Icra6};
  for (size_t i = 0; i < 6; ++i) *icralar[i] = h.IcraKesintileri[i];
  s.Per_KonutKesintisi = s.Per_Eczane_Kes = s.Per_TedaviKesintisi = 0;
  s.Per_emtemg = s.Per_fazlacalisma = s.Per_artis = 0;

  s.Per_SendikaAidati1 = s.Per_SendikaAidati2 = s.Per_SendikaAidati3 = Para();
  int sutun = 0;
  if (s.Per_sendikaaidati > Para()) {
    // A union that matches neither of the month's first two codes falls to column 3. If both codes
    // were equal, column 1 would win, as it is tested first.
    sutun = h.SendikaKodu == ay.SendikaKodlari[0] ? 1 : h.SendikaKodu == ay.SendikaKodlari[1] ? 2 : 3;
    (sutun == 1 ? s.Per_SendikaAidati1 : sutun == 2 ? s.Per_SendikaAidati2 : s.Per_SendikaAidati3) = s.Per_sendikaaidati;
  }

  // This must come before the health-premium-only branch, which copies the amount into its own
  // row.
  if (!h.Personel.Per_15102008Sonrasi)
    s.Per_SGK_Tazminat_Tutari = s.Per_Emekli_Matrah - s.Per_Tutar - s.Per_EkTutar - s.Per_TabanAylik - s.Per_KidemAylik;

  // The row is rebuilt from a fresh HesapSonucu, so a column added later stays at its default here
  // unless it is copied too. The premium stands in both totals, so earnings and deductions cancel
  // out.
  if (h.SadeceGssPrimi) {
    HesapSonucu g;
    g.Per_Sira_No = s.Per_Sira_No;
    g.Per_Ay = s.Per_Ay;
    g.Per_FiiliDerece = s.Per_FiiliDerece;
    g.Per_FiiliKademe = s.Per_FiiliKademe;
    g.Per_FiiliGosterge = s.Per_FiiliGosterge;
    g.Per_FiiliEkGosterge = s.Per_FiiliEkGosterge;
    g.Per_EmekliDerece = s.Per_EmekliDerece;
    g.Per_EmekliKademe = s.Per_EmekliKademe;
    g.Per_EmekliGosterge = s.Per_EmekliGosterge;
    g.Per_EmekliEkGosterge = s.Per_EmekliEkGosterge;
    g.Per_KidemYili = s.Per_KidemYili;
    g.Per_SGK_Tazminat_Tutari = s.Per_SGK_Tazminat_Tutari;
    g.Per_SaglikPrimiDevlet = g.Per_KesintilerToplami = g.Per_GelirlerToplami = s.Per_SaglikPrimiDevlet;
    g.Per_Emekli_Matrah = s.Per_Emekli_Matrah;
    s = g;
    sutun = -1;  // the three union columns are written, as 0
  }
  // The month's premium rates the row was paid by, whatever the person's kind.
  PrimOranlariniYaz(s, AyinPrimOranlari(ay.Sabit));
  if (sendikaSutunu) *sendikaSutunu = sutun;
  return s;
}

// Months above 12 are difference periods: 13 gives "1. Fark maaşına". They are tested first, so
// the partial-month wording applies to calendar months only.
QString KayitHatasiMesaji(const KisiHesabi& h) {
  QString ay;
  if (h.HesapAyi > 12)
    ay = QStringLiteral("%1. Fark maaşına").arg(h.HesapAyi - 12);
  else
    ay = Module_Ortak::AyAdiGetir(h.HesapAyi) +
         (h.KistelHesabi ? QStringLiteral(" ayı kıstel maaşına") : QStringLiteral(" ayı maaşına"));
  return QStringLiteral("%1 numaralı personelin, \n%2\nhesap kaydı sırasında hata oluşmuştur !")
      .arg(h.HesapPersonelNo)
      .arg(ay);
}

namespace {

// How a table is written: for each field of the description its union-dues column (1..3, 0 for
// the others), and the INSERT for each choice of union column (0: none of the three, 1..3: that
// one, 4: all three); each text is prepared once per connection.
struct YazmaPlani {
  std::vector<int> sendikaSutunu;
  std::array<QString, 5> cumleler;
};

// indexOf gives -1 for a column that is not a union column, so adding 1 yields 0 for ordinary
// fields and 1 to 3 for the union ones.
YazmaPlani planOlustur(const QString& tablo) {
  YazmaPlani p;
  const QStringList& sendika = SendikaAidatSutunlari();
  const auto alanlar = SonucBaglantisi(tablo).fields();
  for (const SonucAlani& a : alanlar) p.sendikaSutunu.push_back(int(sendika.indexOf(a.column.toString()) + 1));
  for (int secim = 0; secim <= 4; ++secim) {
    QStringList sutunlar;
    // The placeholders are positional, so this filter and the field order must stay the same as in
    // degerleriBagla. If one changes alone, values land in the wrong columns.
    for (size_t i = 0; i < alanlar.size(); ++i)
      if (p.sendikaSutunu[i] == 0 || secim == 4 || p.sendikaSutunu[i] == secim)
        sutunlar << mvx::db::quoteIdentifier(alanlar[i].column.toString());
    p.cumleler[size_t(secim)] =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(mvx::db::quoteIdentifier(tablo), sutunlar.join(QStringLiteral(", ")),
                 QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  }
  return p;
}

// Made once for each table and never changed.
const YazmaPlani& yazmaPlani(bool kistel) {
  // Both plans are built on the first call, whichever table is asked for; later calls return
  // references to the same objects.
  static const YazmaPlani aylik = planOlustur(QStringLiteral("Personel_Aylik_Hesap"));
  static const YazmaPlani kistelPlani = planOlustur(QStringLiteral("Personel_Kistel"));
  return kistel ? kistelPlani : aylik;
}

}  // namespace

// The statements of each table: the delete of a person's row and the insert for each choice of
// union column, prepared when first needed.
struct SonucYazici::Cumleler {
  // The statements start unprepared, and yaz prepares each one on first use, so a run pays only
  // for the variants it needs.
  struct Tablo {
    mvx::db::Statement silme;
    std::array<mvx::db::Statement, 5> ekleme;
  };
  std::array<Tablo, 2> tablolar;  // Personel_Aylik_Hesap, Personel_Kistel
};

SonucYazici::SonucYazici(const HesapBaglami& b) : b_(b), cumleler_(std::make_unique<Cumleler>()) {}
// Defined here because unique_ptr needs the complete Cumleler to delete it, and the header only
// declares that type.
SonucYazici::~SonucYazici() = default;

namespace {

// Binds every member of the row that the chosen INSERT writes, by its type: an amount as the number
// it is stored as, a text as its text.
void degerleriBagla(mvx::db::Statement& ekleme, const HesapSonucu& s, const YazmaPlani& plan, int secim,
                    std::span<const SonucAlani> alanlar) {
  // Counts the bound parameters, not the fields: a skipped union column takes no number, so the
  // numbering stays without gaps.
  int sira = 0;
  for (size_t i = 0; i < alanlar.size(); ++i) {
    if (plan.sendikaSutunu[i] != 0 && secim != 4 && plan.sendikaSutunu[i] != secim) continue;
    ++sira;
    // The member pointer's type selects the bind overload, so a new field type needs a matching
    // overload to compile.
    std::visit([&](auto uye) { ekleme.bind(sira, s.*uye); }, alanlar[i].member);
  }
}

}  // namespace

void SonucYazici::kaydet(const KisiHesabi& h) {
  constexpr int kDenemeSayisi = 3;
  // Only a Busy error is retried, at once and with the whole of yaz: attempts 1 and 2 go round
  // again, the third is reported. Any other exception ends the loop on its first occurrence,
  // including the logic_error for missing days without a reason.
  for (int deneme = 1;; ++deneme) {
    try {
      yaz(h);
      return;
    } catch (const mvx::db::DbError& e) {
      if (e.kind() == mvx::db::DbError::Kind::Busy && deneme < kDenemeSayisi) continue;
      throw IsHatasi(KayitHatasiMesaji(h) + QStringLiteral("\n\n") + HataMetni(e),
                     QStringLiteral("Hesaplama:HesapSonucunuKaydet"), HataKodu(e));
    } catch (const std::exception& e) {
      throw IsHatasi(KayitHatasiMesaji(h) + QStringLiteral("\n\n") + HataMetni(e),
                     QStringLiteral("Hesaplama:HesapSonucunuKaydet"), HataKodu(e));
    }
  }
}

// The delete and the insert share one unit of work. An exception between them leaves before the
// commit, so the person does not lose the old row.
void SonucYazici::yaz(const KisiHesabi& h) {
  const mvx::db::Database& db = b_.donem.BordroDb;
  Cumleler::Tablo& t = cumleler_->tablolar[h.KistelHesabi ? 1 : 0];
  mvx::db::UnitOfWork is(db);
  if (!t.silme.isPrepared())
    t.silme = mvx::db::Statement(
        db, h.KistelHesabi ? QStringLiteral("DELETE FROM Personel_Kistel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                           : QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?"));
  t.silme.bind(1, h.HesapPersonelNo);
  t.silme.bind(2, h.HesapAyi);
  t.silme.execute();
  // A person who was not calculated skips the insert but still reaches the commit, so an earlier
  // row of the month is removed.
  if (h.Hesaplandi) {
    int sendikaSutunu = 0;
    const HesapSonucu s = SonucSatiriOlustur(h, b_.ay, &sendikaSutunu);
    // The -1 of a health-premium-only row becomes index 4, the INSERT with all three union
    // columns; 0 to 3 serve as indexes unchanged.
    const int secim = sendikaSutunu < 0 ? 4 : sendikaSutunu;
    const YazmaPlani& plan = yazmaPlani(h.KistelHesabi);
    mvx::db::Statement& ekleme = t.ekleme[size_t(secim)];
    if (!ekleme.isPrepared()) ekleme = mvx::db::Statement(db, plan.cumleler[size_t(secim)]);
    degerleriBagla(ekleme, s, plan, secim, SonucBaglantisi(SonucTablosu(h)).fields());
    ekleme.execute();
  }
  is.commit();
}

// Prepares its statements for this one person and drops them afterwards; a loop over many persons
// should keep one SonucYazici instead.
void HesapSonucunuKaydet(const HesapBaglami& b, const KisiHesabi& h) { SonucYazici(b).kaydet(h); }

}  // namespace Hesaplama

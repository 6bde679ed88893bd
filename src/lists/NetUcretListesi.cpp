/*
 * Builds a statement of net pay for the ticked persons, twelve lines each, and keeps the footnote
 * printed with it in a one-line text file. personelleriOku fills the selection grid;
 * satirlariHazirla reads the chosen pay tables whole, adds them up by person and calendar month
 * and writes the lines to the print grid. raporOlustur hands that grid to the layout, so it has to
 * run after satirlariHazirla. A source that cannot be read becomes a warning and counts as zero,
 * and the rest of the list is still made.
 */
#include "lists/NetUcretListesi.h"

#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/KesintiSabitleri.h"
#include "lists/ArNetUcretListesi.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "personnel/PersonelListesi.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

#include <QRegularExpression>
#include <QSet>

namespace NetUcret {

std::optional<QString> DipNotOku(const QString& klasor) {
  const std::optional<QString> yol = mvx::io::findNoCase(klasor, kDipNotDosyasi);
  if (!yol) return kVarsayilanDipNot;
  const std::optional<QStringList> satirlar = mvx::io::readLines(*yol);
  if (!satirlar) return std::nullopt;
  // A file without lines gives an empty footnote, not the default text, so a footnote the user has
  // cleared stays cleared.
  return satirlar->isEmpty() ? QString() : satirlar->first().trimmed();
}

bool DipNotYaz(const QString& klasor, const QString& metin, QString* hata) {
  mvx::io::LineFileWriter dosya(mvx::io::resolveNoCase(klasor, kDipNotDosyasi), mvx::io::TextEncoding::Utf8);
  // One line: a line break typed into the box would make further lines, which are never read.
  QString satir = metin.trimmed();
  // Trimming has already dropped breaks at the ends; a run of breaks inside becomes one blank, so
  // "a\r\n\r\nb" is kept as "a b".
  satir.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
  dosya.print(satir);
  if (dosya.save()) return true;
  if (hata) *hata = dosya.errorString();
  return false;
}

QString AyYilMetni(int ay, const QString& yil) { return Module_Ortak::AyAdiGetir(ay) + u'/' + yil.trimmed(); }

NetUcretListesi::NetUcretListesi(const Donem& donem) : ListeMotoru(kFormAdi, sIsaret), donem_(donem) {
  secim().setSiralanabilirSonSutun(sAdSoyad);
}

NetUcretListesi::~NetUcretListesi() = default;

void NetUcretListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("Seç"), QString(), QStringLiteral("Adı Soyadı"),
                                  QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("İşten Çıkış Tarihi"),
                                  QStringLiteral("T.C.Kimlik No")},
                                 sIsaret, {});
  // The letter rule and the order are the person list's; the dates and numbers come with the rows.
  QHash<int, SonucSatiri> satirlar;
  // Hashed by Per_Sira_No so that the loop below needs no query per person. insert replaces, so of
  // two rows with the same number the one read later stays.
  for (const SonucSatiri& g : SonucSatirlari(donem_.BordroDb,
                                             QStringLiteral("SELECT Per_Sira_No, Per_TckimlikNo, Per_Kadro_Durumu, "
                                                            "Per_Islem_Tarihi, Per_Kurulusa_Ilk_Giris_Tarihi "
                                                            "FROM Personel_Genel WHERE Per_Ay = ?"),
                                             {donem_.Ay}))
    satirlar.insert(int(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers()), g);
  for (const Personel::ListeSatiri& k : Personel::PersonelListesi(donem_, harf_)) {
    const int r = secim().satirEkle(false);
    t.setText(r, sNo, QString::number(k.siraNo));
    t.setText(r, sAdSoyad, k.adSoyad());
    const SonucSatiri g = satirlar.value(k.siraNo);
    // A listed person without a row in the hash gets an empty SonucSatiri and keeps a line with
    // number and name; the dates and the identity number stay blank.
    if (g.bos()) continue;
    t.setText(r, sGiris, Listeler::IseGirisTarihi(g.deger(QStringLiteral("Per_Kurulusa_Ilk_Giris_Tarihi")),
                                                  g.deger(QStringLiteral("Per_Kadro_Durumu")),
                                                  g.deger(QStringLiteral("Per_Islem_Tarihi"))));
    t.setText(r, sCikis, Listeler::IstenCikisTarihi(g.deger(QStringLiteral("Per_Kadro_Durumu")),
                                                    g.deger(QStringLiteral("Per_Islem_Tarihi"))));
    t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TckimlikNo")));
  }
}

// Works in two passes: the chosen sources are read into memory, then the ticked persons are walked
// and their amounts picked out. A source not chosen keeps its default table, which answers 0, so
// the sums need no test of the options.
void NetUcretListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  uyarilar_.clear();
  const Secenekler& s = secenekler_;
  const mvx::db::Database& db = donem_.BordroDb;
  // Runs one read and turns its exception into a warning. The throw comes before the assignment
  // inside f, so the table stays empty and adds 0.
  auto oku = [&](const QString& ad, auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(ad, e);
    }
  };
  QList<int> aylar;
  for (int m = 1; m <= 12; ++m) aylar << m;

  // Every source read once; a difference period goes to its calendar month.
  Listeler::SonucTablosu aylik, farklar, kistel, ekders;
  QList<std::pair<int, int>> farkAylari;  // (month index of the period, calendar month)
  const QStringList net = {QStringLiteral("Per_Net")};
  if (s.maas)
    oku(QStringLiteral("Personel_Aylik_Hesap"),
        [&] { aylik = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), aylar, net); });
  if (s.fark && !s.farkNolari.isEmpty()) {
    QHash<int, int> taban;
    // Tells a failed read of the definitions from a period that has none: after a failure the loop
    // below runs over an empty list, and the user gets the one read error without a further
    // warning for each period.
    bool okundu = false;
    oku(QStringLiteral("Sabit_Fark_Bilgileri"), [&] {
      taban = Bordrolar::FarkTabanAylari(db);
      okundu = true;
    });
    QList<int> donemler;
    for (int d : okundu ? s.farkNolari : QList<int>()) {
      // An unknown period gives 0 here, which the range test refuses.
      const int takvim = taban.value(d);
      if (takvim < 1 || takvim > 12) {
        uyarilar_ << QStringLiteral("Fark%1 dönemi tanımlı değil; bu dönemin net tutarları listeye alınmadı.").arg(d);
        continue;
      }
      // Difference period d is stored under month index 12 + d, so Fark3 is read as month 15. Two
      // periods may fall on one calendar month; each has its own pair and both are added.
      farkAylari << std::pair{12 + d, takvim};
      donemler << 12 + d;
    }
    // SonucTablosu takes an empty month list to mean every month, so without this test the whole
    // table would be read for nothing.
    if (!donemler.isEmpty())
      oku(QStringLiteral("Personel_Aylik_Hesap"),
          [&] { farklar = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), donemler, net); });
  }
  if (s.kistel)
    oku(QStringLiteral("Personel_Kistel"),
        [&] { kistel = Listeler::SonucTablosu(db, QStringLiteral("Personel_Kistel"), aylar, net); });
  if (s.ekders)
    oku(QStringLiteral("Ekders_Hesaplari"), [&] {
      ekders = Listeler::SonucTablosu(db, QStringLiteral("Ekders_Hesaplari"), QList<int>(aylar) << 98 << 99,
                                      {QStringLiteral("NetTutar")});
    });

  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, 12);
  yazdirma.temizle();
  const mvx::grid::Sheet& p = personel();
  const QList<int> isaretli = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : isaretli) {
    // Asked between persons, so a person's twelve lines are written whole or not at all.
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(isaretli.size()), sira, p.text(satir, sNo),
                                                  p.text(satir, sAdSoyad)),
                  double(sira) / isaretli.size());
    const qint32 n = qint32(MGenel::NullToCurrency(p.text(satir, sNo)).toLongBankers());
    // Months stand at their own index, 1 to 12; place 0 is unused.
    std::array<Para, 13> ay{};
    for (int m = 1; m <= 12; ++m) {
      ay[size_t(m)] += aylik.deger(n, m, 0);
      ay[size_t(m)] += kistel.deger(n, m, 0);
      ay[size_t(m)] += ekders.deger(n, m, 0);
    }
    // The loop above stops at 12, so these two are added apart: 500.00 in month 1 and 200.00 in
    // month 99 give January 700.00 from this source.
    ay[1] += ekders.deger(n, 99, 0);
    ay[7] += ekders.deger(n, 98, 0);
    // A difference goes on top of what its calendar month holds: 1,000.00 of salary in March and
    // 50.00 in period 15, defined for month 3, make 1,050.00 on the March line.
    for (const auto& [donem, takvim] : farkAylari) ay[size_t(takvim)] += farklar.deger(n, donem, 0);

    // A month without pay gets its line too: the print grid is set up with 12 lines to a group,
    // and a skipped month would upset the one group per person.
    for (int m = 1; m <= 12; ++m) {
      yazdirma.satirEkle();
      yazdirma.yaz(bNo, p.text(satir, sNo));
      yazdirma.yaz(bAdSoyad, p.text(satir, sAdSoyad));
      yazdirma.yaz(bGiris, p.text(satir, sGiris));
      yazdirma.yaz(bTcKimlikNo, p.text(satir, sTcKimlikNo));
      yazdirma.yaz(bCikis, p.text(satir, sCikis));
      yazdirma.yaz(bAyYil, AyYilMetni(m, donem_.CalismaYili));
      yazdirma.yaz(bNet, MGenel::FormatAmount2(QVariant::fromValue(ay[size_t(m)])));
    }
  }
}

std::unique_ptr<rpt::Report> NetUcretListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  Ar_NetUcretListesi::Ust ust;
  ust.isyeriAdi = donem_.KurumAdi;
  if (const ClsGenelParametreler* g = donem_.GenelParametreler.get()) {
    ust.sicilNo = g->txtSSKIsyeriSicilNo;
    ust.vergiNo = g->txtVergiSicilNo;
    ust.vergiDairesi = g->txtVergiDairesi;
    // District and province share the last line of the address; without a district its slash goes
    // too.
    ust.adres = g->txtAdres1 + u' ' + g->txtAdres2 + u'\n' +
                (g->TxtIlce.isEmpty() ? QString() : g->TxtIlce + u'/') + g->TxtIl;
  }
  ust.tarih = secenekler_.tarih.isValid() ? secenekler_.tarih : QDate::currentDate();
  ust.onay = {onaylar().satir(1, 1), onaylar().satir(1, 2), onaylar().satir(1, 3)};
  ust.aciklama = secenekler_.aciklama.trimmed();
  // True for working years before kAgiKalkisYili, not for that year itself.
  ust.agiDonemi = donem_.yil() < Hesaplama::kAgiKalkisYili;
  return std::make_unique<Ar_NetUcretListesi>(bilgi(), ust);
}

}  // namespace NetUcret

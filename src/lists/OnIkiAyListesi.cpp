/*
 * Lists one chosen quantity, such as net pay or missing days, for the ticked persons: a line each,
 * with twelve months and their total. The index of the quantity picks a row of kKolonlar and with
 * it the column read from each source table. satirlariHazirla reads the chosen sources whole, then
 * walks the persons and merges their rows month by month. Amounts are added, but a day count is
 * taken from the first source that has one, so the order of merging matters. The lines go to the
 * print grid, which has to be filled before raporOlustur passes it to the layout.
 */
#include "lists/OnIkiAyListesi.h"

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "lists/ArMaasGenelListesi12Ay.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/Regional.h"

#include <QSet>

namespace OnIkiAy {

namespace {

// The column each source reads for a quantity; empty: the source adds nothing to it.
enum Kaynak { kAylik, kTerfi, kEkders, kMesai, kEgitim };
// Rows follow the order of BilgiAdlari, columns that of Kaynak; a new quantity needs its entry in
// both places. The kAylik and kEkders columns must not be empty, since those sources are read
// without a test for it; kAylik also names the column of Personel_Kistel. The other three may be
// empty, and their table is then not read.
const char* const kKolonlar[7][5] = {
    {"Per_SskGun", "", "SGK_Gunu", "", ""},
    {"Per_EksikGun", "", "SGK_EksikGun", "", ""},
    {"Per_GELIRLERTOPLAMI", "Per_Toplam", "TahakkukToplami", "tahToplami", "Per_Tutar"},
    {"Per_Net", "Per_Net", "NetTutar", "eleGecen", "Per_NetTutar"},
    {"Per_Emekli_Matrah", "Per_EmekliMatrahi", "SGK_Matrahi", "toplamUcret", "Per_Tutar"},
    {"Per_AylikGVmatrahi", "Per_GV_Matrahi", "GelirVergisiMatrahi", "vergiMatrahi", ""},
    {"Per_BireyselEmeklilikKesintisi", "Per_BireyselEmeklilikKesintisi", "BireyselEmeklilikKesintisi", "",
     "Per_BES_Kesintisi"},
};

QString kolon(int bilgi, Kaynak k) { return QString::fromLatin1(kKolonlar[bilgi][k]); }

// Both ends are included. Where the result goes to SonucTablosu it must not be empty, because an
// empty month list there means every month.
QList<int> aralik(int ilk, int son) {
  QList<int> l;
  for (int m = ilk; m <= son; ++m) l << m;
  return l;
}

}  // namespace

QStringList BilgiAdlari() {
  return {QStringLiteral("SGK GÜNÜ"),    QStringLiteral("EKSİK GÜN"),     QStringLiteral("TAHAKKUK TUTARI"),
          QStringLiteral("NET TUTAR"),   QStringLiteral("SGK MATRAHI"),   QStringLiteral("VERGİ MATRAHI"),
          QStringLiteral("BES KESİNTİSİ")};
}

// Year "2026" with index 3 gives "2026 YILI NET TUTAR LİSTESİ"; an index outside the names leaves
// the name empty.
QString Baslik(const QString& yil, int bilgi) {
  return yil + QStringLiteral(" YILI ") + BilgiAdlari().value(bilgi) + QStringLiteral(" LİSTESİ");
}

// Day counts follow other rules than amounts in satirlariHazirla: they are not summed over the
// sources, not rounded, and not given for the person kinds 0, 1 and 4.
bool GunSayisi(int bilgi) { return bilgi == SgkGunu || bilgi == EksikGun; }

OnIkiAyListesi::OnIkiAyListesi(const Donem& donem) : ListeMotoru(kFormAdi, sIsaret), donem_(donem) {}

OnIkiAyListesi::~OnIkiAyListesi() = default;

void OnIkiAyListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QString(), QStringLiteral("Adı Soyadı"), QStringLiteral("Personel Türü"), QString(),
                                  QStringLiteral("personel no"), QStringLiteral("tc no"), QStringLiteral("soyad ad"),
                                  QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("İşten Çıkış Tarihi"),
                                  QStringLiteral("Per Ücretli")},
                                 sIsaret, {sNo, sNoSayi, sUcretli});
  // Hidden but needed: satirlariHazirla takes the identity number and the kind code of a person
  // from these columns, not from the database.
  for (int s : {sNoSayi, sTcKimlikNo, sSoyadAd, sUcretli}) t.setColHidden(s, true);
  for (const SonucSatiri& g : SonucSatirlari(
           donem_.BordroDb,
           QStringLiteral("SELECT Per_Sira_No, Per_Ucretli, Per_Ad, Per_Soyad, Per_TckimlikNo, "
                          "Per_Kurulusa_Ilk_Giris_Tarihi, Per_Kadro_Durumu, Per_Islem_Tarihi "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_.Ay})) {
    const int r = secim().satirEkle(true);
    const QString no = QString::number(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers());
    const int tur = int(g.tutar(QStringLiteral("Per_Ucretli")).toLongBankers());
    const QString ad = g.metin(QStringLiteral("Per_Ad")), soyad = g.metin(QStringLiteral("Per_Soyad"));
    t.setText(r, sNo, no);
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sTur, Listeler::PersonelTuruKisaAdi(tur));
    t.setText(r, sNoSayi, no);
    t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TckimlikNo")));
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
    t.setText(r, sGiris, Listeler::IseGirisTarihi(g.deger(QStringLiteral("Per_Kurulusa_Ilk_Giris_Tarihi")),
                                                  g.deger(QStringLiteral("Per_Kadro_Durumu")),
                                                  g.deger(QStringLiteral("Per_Islem_Tarihi"))));
    t.setText(r, sCikis, Listeler::IstenCikisTarihi(g.deger(QStringLiteral("Per_Kadro_Durumu")),
                                                    g.deger(QStringLiteral("Per_Islem_Tarihi"))));
    // The code is kept beside the caption because PersonelTuruKisaAdi gives an empty text for
    // several codes, so the caption cannot be turned back into one.
    t.setText(r, sUcretli, QString::number(tur));
  }
}

// An accepted or empty date gives an empty text, which stands for no objection; otherwise the
// message of TarihHatasi is passed on.
QString OnIkiAyListesi::denetle() const {
  return Listeler::TarihHatasi(secenekler_.listeTarihi, QStringLiteral("Liste Tarihi")).value_or(QString());
}

// Reads the chosen sources first, then makes one line per ticked person from memory. Sources not
// chosen, not fitting the quantity or not readable stay as empty tables, so the merging loops
// simply find no rows in them.
void OnIkiAyListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  uyarilar_.clear();
  const Secenekler& s = secenekler_;
  const int i = s.bilgi;
  const bool gun = GunSayisi(i);
  const mvx::db::Database& db = donem_.BordroDb;

  // Every source read once.
  Listeler::SonucTablosu aylik, kistel, terfi, ekders, mesai, egitim;
  QHash<int, int> farkAylari;
  auto oku = [&](const QString& ad, auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(ad, e);
    }
  };
  // The SGK days are read beside the quantity only where the missing days need them.
  const bool sgkGunuGerekli = i == EksikGun;
  // Positions within a row read. For missing days the row is {SGK days, missing days} and the
  // value is at 1; otherwise the value is the only column, at 0.
  const int kGun = 0, kDeger = sgkGunuGerekli ? 1 : 0;
  const QStringList gunVeKolon = sgkGunuGerekli ? QStringList{QStringLiteral("Per_SskGun"), kolon(i, kAylik)}
                                                : QStringList{kolon(i, kAylik)};
  QList<int> aylikAylar;
  if (s.maas) aylikAylar << aralik(1, 12);
  // Month indexes above 12 are difference periods, 12 + d, so this asks for periods 1 to 10.
  if (s.fark) aylikAylar << aralik(13, 22);
  // With neither salary nor differences chosen the list is empty, which SonucTablosu would take as
  // every month.
  if (!aylikAylar.isEmpty())
    oku(QStringLiteral("Personel_Aylik_Hesap"),
        [&] { aylik = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), aylikAylar, gunVeKolon); });
  // The definitions serve the education allowance too, when its chosen month is itself a
  // difference period.
  if (s.fark || (s.egitim && s.egitimAyi > 12))
    oku(QStringLiteral("Sabit_Fark_Bilgileri"), [&] { farkAylari = Bordrolar::FarkTabanAylari(db); });
  if (s.kistel)
    oku(QStringLiteral("Personel_Kistel"),
        [&] { kistel = Listeler::SonucTablosu(db, QStringLiteral("Personel_Kistel"), aralik(1, 12), gunVeKolon); });
  if (s.terfi && !kolon(i, kTerfi).isEmpty())
    oku(QStringLiteral("Personel_Terfii"), [&] {
      // A person may have several rows in a month here, and they are summed. The condition on
      // Per_Yil keeps rows of other years with the same month index out of that sum.
      Listeler::SonucTablosu::Ayarlar a;
      a.birlestir = Listeler::SonucTablosu::Birlestir::Topla;
      a.ekKosul = QStringLiteral("Per_Yil = ?");
      a.ekDeger = donem_.CalismaYili;
      terfi = Listeler::SonucTablosu(db, QStringLiteral("Personel_Terfii"), aralik(1, 12), {kolon(i, kTerfi)}, a);
    });
  if (s.ekders)
    oku(QStringLiteral("Ekders_Hesaplari"), [&] {
      // The columns come in the same order as in gunVeKolon, so that kGun and kDeger fit the rows
      // of this table as well.
      ekders = Listeler::SonucTablosu(db, QStringLiteral("Ekders_Hesaplari"), aralik(1, 12) << 98 << 99,
                                      sgkGunuGerekli ? QStringList{QStringLiteral("SGK_Gunu"), kolon(i, kEkders)}
                                                     : QStringList{kolon(i, kEkders)});
    });
  if (s.fazlaCalisma && !gun && !kolon(i, kMesai).isEmpty())
    oku(QStringLiteral("Personel_FazlaMesai"), [&] {
      Listeler::SonucTablosu::Ayarlar a;
      // This table holds the person's number in Per_No, not in the default Per_Sira_No.
      a.kisiSutunu = QStringLiteral("Per_No");
      a.birlestir = Listeler::SonucTablosu::Birlestir::Topla;
      mesai = Listeler::SonucTablosu(db, QStringLiteral("Personel_FazlaMesai"), aralik(1, 12), {kolon(i, kMesai)}, a);
    });
  // The education allowance's month: a difference period stands on its calendar month.
  int egitimAyi = s.egitimAyi;
  if (s.egitim && !gun && !kolon(i, kEgitim).isEmpty()) {
    if (egitimAyi > 12) {
      // Index 15 looks up period 3. A period without a definition gives 0, so the warning below
      // takes its number from s.egitimAyi, as the local value is already overwritten.
      egitimAyi = farkAylari.value(egitimAyi - 12);
      if (egitimAyi < 1 || egitimAyi > 12)
        uyarilar_ << QStringLiteral("FARK %1 dönemi tanımlı değil; eğitim ödeneği listeye alınmadı.").arg(s.egitimAyi - 12);
    }
    // Without a valid month the table is not read, and the allowance then adds nothing for anyone.
    if (egitimAyi >= 1 && egitimAyi <= 12)
      oku(QStringLiteral("Personel_Egitim_Odenegi"), [&] {
        Listeler::SonucTablosu::Ayarlar a;
        // The months stored in the table are ignored: a person's first row is filed under month 0,
        // where satir(n, 0) finds it, and its amount goes to egitimAyi.
        a.aylariBirlestir = true;
        egitim = Listeler::SonucTablosu(db, QStringLiteral("Personel_Egitim_Odenegi"), {}, {kolon(i, kEgitim)}, a);
      });
  }

  // The print grid tells its views once, when every line is written.
  mvx::grid::Sheet::UpdateBatch toplu(bilgi());
  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, 26);
  yazdirma.temizle();
  const mvx::grid::Sheet& p = personel();
  const QList<int> satirlar = secim().isaretliSatirlar();
  // Difference periods already reported as undefined; shared by all persons, so that each period
  // is named once and not once per person.
  QSet<int> tanimsizFarklar;
  int sira = 0, basilan = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(satirlar.size()), sira, p.text(satir, sNo), p.text(satir, sAdSoyad)),
                  double(sira) / satirlar.size());
    const qint32 n = qint32(MGenel::NullToCurrency(p.text(satir, sNo)).toLongBankers());
    const int tur = p.text(satir, sUcretli).toInt();
    // Places 1 to 12 are the months; place 0 of ay takes the year's total at the end.
    std::array<Para, 13> ay{};
    std::array<Para, 13> sgk{};
    // Merges one source row into month m of the person. Amounts are added up. For day counts the
    // calls must come in order of precedence, because a later source fills a month only while it
    // is still zero.
    auto ekle = [&](int m, const Para& deger, const Para& sgkGunu) {
      if (m < 1 || m > 12) return;
      if (!gun) {
        ay[size_t(m)] += deger;
        return;
      }
      // The first source that gives a day count wins; 30 SGK days mean no missing day.
      if (ay[size_t(m)].isZero()) ay[size_t(m)] = deger;
      if (i == EksikGun) {
        // SGK days add up over all sources, even where the missing days of a source were not
        // taken. Salary with 20 SGK and 10 missing days leaves 10; extra lessons with 12 more SGK
        // days make 32, and the month is cleared. The test is repeated on each call, so a later
        // source cannot bring missing days back.
        sgk[size_t(m)] += sgkGunu;
        if (sgk[size_t(m)] >= Para(30)) ay[size_t(m)] = Para();
      }
    };
    const bool memur = tur == 0 || tur == 1 || tur == 4;
    // Without the extra column, place kGun holds the quantity itself, so the days must not be read
    // from the row then.
    auto sgkGunu = [&](const Para* r) { return sgkGunuGerekli ? r[kGun] : Para(); };
    // For day counts, kinds 0, 1 and 4 skip all sources; their line is still printed, with zeros.
    if (!(gun && memur)) {
      const Listeler::SonucTablosu::Kisi ayliklar = aylik.kisi(n);
      // Months come ascending, so the salary of months 1 to 12 is merged before the difference
      // periods and wins for day counts.
      for (qsizetype j = 0; j < ayliklar.size(); ++j) {
        const int m = ayliklar.ay(j);
        const Para* r = ayliklar.degerler(j);
        int takvim = m;
        if (m > 12) {
          // Period 15 with month 3 as its definition is merged into March; an undefined period
          // gives 0 and its row is left out.
          takvim = farkAylari.value(m - 12);
          if (takvim < 1 || takvim > 12) {
            if (!tanimsizFarklar.contains(m - 12)) {
              tanimsizFarklar.insert(m - 12);
              uyarilar_ << QStringLiteral("FARK %1 dönemi tanımlı değil; bu dönemin tutarları listeye alınmadı.").arg(m - 12);
            }
            continue;
          }
        }
        ekle(takvim, r[kDeger], sgkGunu(r));
      }
      const Listeler::SonucTablosu::Kisi kisteller = kistel.kisi(n);
      for (qsizetype j = 0; j < kisteller.size(); ++j)
        ekle(kisteller.ay(j), kisteller.degerler(j)[kDeger], sgkGunu(kisteller.degerler(j)));
      // Rows of Personel_Terfii count for kinds 0 and 4 alone.
      if (tur == 0 || tur == 4) {
        const Listeler::SonucTablosu::Kisi terfiler = terfi.kisi(n);
        for (qsizetype j = 0; j < terfiler.size(); ++j) ekle(terfiler.ay(j), terfiler.degerler(j)[0], Para());
      }
      const Listeler::SonucTablosu::Kisi ekdersler = ekders.kisi(n);
      for (qsizetype j = 0; j < ekdersler.size(); ++j) {
        const int m = ekdersler.ay(j);
        const Para* r = ekdersler.degerler(j);
        // Month 99 goes to January and 98 to July. Both come after the person's ordinary months,
        // so for day counts January's own row is seen first.
        ekle(m == 99 ? 1 : m == 98 ? 7 : m, r[kDeger], sgkGunu(r));
      }
      const Listeler::SonucTablosu::Kisi mesailer = mesai.kisi(n);
      for (qsizetype j = 0; j < mesailer.size(); ++j) ekle(mesailer.ay(j), mesailer.degerler(j)[0], Para());
      if (const Para* e = egitim.satir(n, 0)) ekle(egitimAyi, e[0], Para());
    }
    // What is printed: amounts of two decimals, which the totals add.
    for (int m = 1; m <= 12; ++m) {
      // Rounded before adding, so that the total equals the sum of the printed months: two months
      // of 10.005 print as 10.01 each and total 20.02, not 20.01.
      if (!gun) ay[size_t(m)] = ay[size_t(m)].roundHalfAwayFromZero(2);
      ay[0] += ay[size_t(m)];
    }

    yazdirma.satirEkle();
    yazdirma.yaz(bSira, QString::number(++basilan));
    yazdirma.yaz(bAdSoyad, p.text(satir, sAdSoyad));
    yazdirma.yaz(bTcKimlikNo, p.text(satir, sTcKimlikNo));
    yazdirma.yaz(bGiris, p.text(satir, sGiris));
    // Relies on the twelve month columns standing side by side from bAy1 on.
    for (int m = 1; m <= 12; ++m) yazdirma.yaz(bAy1 + m - 1, mvx::text::formatGeneral(ay[size_t(m)]));
    yazdirma.yaz(bToplam, mvx::text::formatGeneral(ay[0]));
    yazdirma.yaz(bCikis, p.text(satir, sCikis));
    yazdirma.yaz(bTur, p.text(satir, sTur));
  }
}

// The list date is passed on as the text typed, the same text denetle checks. The flag from
// GunSayisi tells the layout whether the numbers are days or amounts.
std::unique_ptr<rpt::Report> OnIkiAyListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  return std::make_unique<ArMaasGenelListesi12Ay>(bilgi(), Baslik(donem_.CalismaYili, secenekler_.bilgi),
                                                  GunSayisi(secenekler_.bilgi), secenekler_.listeTarihi, onaylar(),
                                                  donem_.KurumAdi);
}

}  // namespace OnIkiAy

#include "payrolls/BordroSatirlari.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/SecimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Database.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <bitset>
#include <exception>
#include <vector>

using mvx::grid::Sheet;

namespace MaasBordrosu {

namespace {

QString sayiMetni(const QVariant& v) { return mvx::text::formatGeneral(MGenel::NullToCurrency(v)); }
QString hucreMetni(const QVariant& v) { return MGenel::NullToTrimmedString(v); }

// ---- where the amounts of a result row go ----------------------------------------------------

struct Kaynak {
  const char* sutun;
  int carpan;  // 1, or 2 for a column added twice, -1 for one taken off
};
struct Esleme {
  int hedef;
  std::vector<Kaynak> kaynaklar;
};

// Personel_Aylik_Hesap and Personel_Kistel into columns 14..27, 29..46, 52, 53, 56, 59..66.
const std::vector<Esleme>& maasEslemeleri() {
  static const std::vector<Esleme> e = {
      {bTabanAylik, {{"Per_TabanAylik", 1}}},
      {bGostergeTutari, {{"Per_Tutar", 1}}},
      {bEkGostergeTutari, {{"Per_EkTutar", 1}}},
      {bKidemAylik, {{"Per_KidemAylik", 1}}},
      {bEmekliDevletKurum, {{"Per_EmekliKesenekDevlet", 1}, {"Per_YaslilikPrimiDevlet", 1}}},
      {bGirisArtis, {{"Per_GirisArtisi", 1}}},
      {bYanOdeme, {{"Per_IsGuclugu", 1}}},
      {bHizmetTazminati, {{"Per_EgitimTazminati", 1}}},
      {bOzelHizmetTazminati, {{"Per_OzelHizmetTazminati", 1}}},
      {bOzellestirmeFarki, {{"Per_OzellestirmeFarki", 1}}},
      {bDilMakamTayin, {{"Per_DilTazminati", 1}, {"Per_MakamTazminati", 1}, {"Per_TayinBedeli", 1}}},
      {bIlaveOdeme, {{"Per_IlaveOdeme", 1}}},
      {bAileCocuk, {{"Per_AileYardimi", 1}, {"Per_CocukYardimi", 1}}},
      {bGelirlerToplami, {{"Per_GELIRLERTOPLAMI", 1}}},
      {bVergiIndirimi, {{"Per_AylikIndirimToplami", 1}}},
      {bAylikMatrah, {{"Per_AylikGVmatrahi", 1}}},
      {bGelirVergisi, {{"Per_GelirVergisi", 1}}},
      {bDamgaVergisi, {{"Per_DamgaVergisi", 1}}},
      {bEmekliDevletKesinti, {{"Per_EmekliKesenekDevlet", 1}, {"Per_YaslilikPrimiDevlet", 1}}},
      {bEmekliKisi, {{"Per_EmekliKesenekPersonel", 1}, {"Per_YaslilikPrimiKisi", 1}}},
      {bGirisArtisKesinti, {{"Per_GirisArtisi", 2}}},
      {bLojmanKesinti, {{"Per_LojmanKesintisi", 1}}},
      {bSendikaAidati, {{"Per_SendikaAidati", 1}}},
      {bIlksan, {{"Per_Ilksan", 1}, {"Per_IlksanIkraz", 1}}},
      {bAskerlik, {{"Per_AskerlikBorcu", 1}}},
      {bIcra, {{"Per_Icra", 1}}},
      {bNafaka, {{"Per_Nafaka", 1}}},
      {bIlac, {{"Per_Eczane_Kes", 1}}},
      {bKesintilerToplami, {{"Per_KESINTILERTOPLAMI", 1}}},
      {bNet, {{"Per_Net", 1}}},
      {bAgiNet, {{"Per_VergiIadesi", 1}, {"Per_VergiIadesi_DamgaVergisi", -1}}},
      {bNet2, {{"Per_Net", 1}}},
      {bAgi, {{"Per_VergiIadesi", 1}}},
      {bAgiDamga, {{"Per_VergiIadesi_DamgaVergisi", 1}}},
      {bDigerKesinti,
       {{"Per_OYAKkesintisi", 1}, {"Per_DisiplinCezasi", 1}, {"Per_Kefalet", 1}, {"Per_SilahKesintisi", 1},
        {"Per_Ikraz", 1}, {"Per_Diger_Kes1", 1}, {"Per_Diger_Kes2", 1}, {"Per_Diger_Kes3", 1},
        {"Per_Diger_Kes4", 1}, {"Per_Diger_Kes5", 1}, {"Per_Diger_Kes6", 1}, {"Per_Diger_Kes7", 1},
        {"Per_Diger_Kes8", 1}, {"Per_Diger_Kes9", 1}, {"Per_Diger_Kes10", 1}}},
      {bEkOdeme, {{"Per_EkOdemeTutari", 1}}},
      {bSendikaYardimi, {{"Per_SendikaYardimi", 1}}},
      {bSaglikDevlet, {{"Per_SaglikPrimiDevlet", 1}}},
      {bSaglikKisi, {{"Per_SaglikPrimiKisi", 1}}},
      {bBes, {{"Per_BireyselEmeklilikKesintisi", 1}}},
      {bTazminat5_10,
       {{"Per_Tazminat5", 1}, {"Per_Tazminat6", 1}, {"Per_Tazminat7", 1}, {"Per_Tazminat8", 1},
        {"Per_Tazminat9", 1}, {"Per_Tazminat10", 1}}},
      {bAsgariDamga, {{"Per_AsgariDamgaIstisnasi_DV", 1}}},
      {bAsgariVergi, {{"Per_AsgariVergiIstisnasi_GV", 1}}},
  };
  return e;
}

// Personel_Terfii into columns 15..22, 24, 27, 29..35, 43, 44, 46, 56, 61..64, 66.
const std::vector<Esleme>& terfiEslemeleri() {
  static const std::vector<Esleme> e = {
      {bGostergeTutari, {{"Per_Tutar", 1}}},
      {bEkGostergeTutari, {{"Per_EkTutar", 1}}},
      {bKidemAylik, {{"Per_KidemTutar", 1}}},
      {bEmekliDevletKurum, {{"Per_Emeklilik_20", 1}, {"Per_YaslilikPrimiDevlet", 1}}},
      {bGirisArtis, {{"Per_Artis_100_1", 1}}},
      {bYanOdeme, {{"Per_Terfii_IsGuclugu", 1}}},
      {bHizmetTazminati, {{"Per_Terfii_Egitim", 1}}},
      {bOzelHizmetTazminati, {{"Per_Terfii_OzelHizmet", 1}}},
      {bDilMakamTayin, {{"per_terfii_makam_taz", 1}}},
      {bGelirlerToplami, {{"Per_Toplam", 1}}},
      {bVergiIndirimi, {{"Per_Emeklilik_15", 1}}},
      {bAylikMatrah, {{"Per_GV_Matrahi", 1}}},
      {bGelirVergisi, {{"Per_GelirVergisi", 1}}},
      {bDamgaVergisi, {{"Per_DamgaVergisi", 1}}},
      {bEmekliDevletKesinti, {{"Per_Emeklilik_20", 1}, {"Per_YaslilikPrimiDevlet", 1}}},
      {bEmekliKisi, {{"Per_Emeklilik_15", 1}, {"Per_YaslilikPrimiKisi", 1}}},
      {bGirisArtisKesinti, {{"Per_Artis_100_1", 2}}},
      {bKesintilerToplami, {{"Per_KesintiToplami", 1}}},
      {bNet, {{"Per_Net", 1}}},
      {bNet2, {{"Per_Net", 1}}},
      {bDigerKesinti, {{"Per_Tasarruf_2", 1}}},
      {bSaglikDevlet, {{"Per_SaglikPrimiDevlet", 1}}},
      {bSaglikKisi, {{"Per_SaglikPrimiKisi", 1}}},
      {bBes, {{"Per_BireyselEmeklilikKesintisi", 1}}},
      {bAsgariVergi, {{"Per_AsgariVergiIstisnasi_GV", 1}}},
      {bTazminat5_10,
       {{"Per_Terfii_Tazminat5", 1}, {"Per_Terfii_Tazminat6", 1}, {"Per_Terfii_Tazminat7", 1},
        {"Per_Terfii_Tazminat8", 1}, {"Per_Terfii_Tazminat9", 1}, {"Per_Terfii_Tazminat10", 1}}},
  };
  return e;
}

using Tutarlar = std::array<Para, kBilgiSutunSayisi + 1>;

// The distinct source columns of a mapping, in first-use order.
QStringList kaynakSutunlari(const std::vector<Esleme>& eslemeler) {
  QStringList sutunlar;
  for (const Esleme& e : eslemeler)
    for (const Kaynak& k : e.kaynaklar) {
      const QString ad = QString::fromLatin1(k.sutun);
      if (!sutunlar.contains(ad, Qt::CaseInsensitive)) sutunlar << ad;
    }
  return sutunlar;
}

// Index of each source of each mapping in `sutunlar` (resolved once), with its multiplier.
std::vector<std::vector<std::pair<int, int>>> kaynakIndeksleri(const std::vector<Esleme>& eslemeler,
                                                                const QStringList& sutunlar) {
  std::vector<std::vector<std::pair<int, int>>> sonuc;
  for (const Esleme& e : eslemeler) {
    std::vector<std::pair<int, int>> k;
    for (const Kaynak& kaynak : e.kaynaklar) {
      int indeks = -1;
      for (int i = 0; i < sutunlar.size() && indeks < 0; ++i)
        if (sutunlar[i].compare(QLatin1String(kaynak.sutun), Qt::CaseInsensitive) == 0) indeks = i;
      k.emplace_back(indeks, kaynak.carpan);
    }
    sonuc.push_back(std::move(k));
  }
  return sonuc;
}

Tutarlar tutarlariHesapla(const std::vector<Esleme>& eslemeler,
                          const std::vector<std::vector<std::pair<int, int>>>& indeksler,
                          const std::vector<Para>& degerler) {
  Tutarlar t{};
  for (size_t i = 0; i < eslemeler.size(); ++i) {
    Para toplam;
    for (const auto& [indeks, carpan] : indeksler[i]) {
      if (indeks < 0) continue;
      const Para deger = degerler[size_t(indeks)];
      toplam += carpan == 2 ? deger + deger : carpan < 0 ? -deger : deger;
    }
    t[size_t(eslemeler[i].hedef)] = toplam;
  }
  return t;
}

// One promotion row of the month, as the promotion lines use it.
struct TerfiSatiri {
  double sira = 0;
  QString hesaplananAy, hesaplananYil;
  QString eskiDerece, eskiKademe, yeniDerece, yeniKademe;
  QString eskiEmekliDerece, eskiEmekliKademe, yeniEmekliDerece, yeniEmekliKademe;
  Para fiiliGostFarki, fiiliEkGostFarki, emekliGostFarki, emekliEkGostFarki;
  QString kidemYiliFarki;
  Para net;
  Tutarlar tutarlar{};
};

// The person's promotion record (Personel_Terfi_Bilgileri).
struct TerfiBilgisi {
  QString kod;
  QString yeniKidemYili;
  bool maastaHesapla = false;
  QString yDerece, yKademe, yGosterge, yEkGosterge;
  QString yEmekliDerece, yEmekliKademe, yEmekliGosterge, yEmekliEkGosterge;
};

// The grades and indicators a pay result was calculated with, as every document prints them.
using Gostergeler = Bordrolar::BasilanGostergeler;

// ---- the print grid's current line --------------------------------------------------------------

// The line being written: texts and amounts of its columns, written into the grid when the next
// line starts (only the last line is ever added to).
class AcikSatir {
 public:
  void temizle() {
    for (QString& m : metin_) m.clear();
    tutarli_.reset();
  }
  void yaz(int sutun, const QString& m) {
    metin_[size_t(sutun)] = m;
    tutarli_.reset(size_t(sutun));
  }
  Para tutar(int sutun) const {
    return tutarli_.test(size_t(sutun)) ? tutar_[size_t(sutun)] : MGenel::NullToCurrency(metin_[size_t(sutun)]);
  }
  void ekle(int sutun, const Para& p) {
    tutar_[size_t(sutun)] = tutar(sutun) + p;
    tutarli_.set(size_t(sutun));
  }
  QString metinAl(int sutun) const {
    return tutarli_.test(size_t(sutun)) ? mvx::text::formatGeneral(tutar_[size_t(sutun)]) : metin_[size_t(sutun)];
  }
  void tabloyaYaz(Sheet& tablo, int satir) const {
    for (int c = 1; c <= kBilgiSutunSayisi; ++c) {
      const QString m = metinAl(c);
      if (!m.isEmpty()) tablo.setText(satir, c, m);
    }
  }

 private:
  std::array<QString, kBilgiSutunSayisi + 1> metin_;
  std::array<Para, kBilgiSutunSayisi + 1> tutar_{};
  std::bitset<kBilgiSutunSayisi + 1> tutarli_;
};

enum class Tur { Maas, Kistel, Fark, Terfi, Genel };

const QString kRutin = QStringLiteral("frmGenelMaasBordrosu:BilgiHazirla");

// ---- the run of BilgiHazirla --------------------------------------------------------------------

class SatirHazirlayici {
 public:
  SatirHazirlayici(const Donem& donem, const Sheet& personel, const BordroSecenekleri& s, Sheet& bilgi)
      : d_(donem), per_(personel), s_(s), bilgi_(bilgi) {}

  int calistir(mvx::liste::ListeIlerleme& ilerleme) {
    bilgi_.setMaxRows(0);
    BilgiTablosuHazirla(bilgi_);
    Sheet::UpdateBatch toplu(bilgi_);
    struct Kapat {
      SatirHazirlayici* h;
      ~Kapat() { h->kapat(); }
    } kapat{this};

    sadeceTerfi_ = s_.sadeceTerfi();
    kayitlar_ = Bordrolar::KayitSatirlari(d_.BordroDb, d_.Ay);
    if (s_.maas) maaslar_ = sonuclariOku(QStringLiteral("Personel_Aylik_Hesap"), d_.Ay, maasGostergeleri_);
    if (s_.kistel) kisteller_ = sonuclariOku(QStringLiteral("Personel_Kistel"), d_.Ay, kistelGostergeleri_);
    if (s_.fark)
      for (int no : s_.farkNolari)
        if (!farklar_.contains(FarkAyi(no)))
          farklar_.insert(FarkAyi(no), sonuclariOku(QStringLiteral("Personel_Aylik_Hesap"), FarkAyi(no),
                                                    farkGostergeleri_[FarkAyi(no)]));
    if (s_.terfi) terfileriOku();

    const int satirlar = per_.maxRows();
    for (int i = 1; i <= satirlar; ++i) {
      if (per_.text(i, pSec) != QLatin1String("1")) continue;
      if (ilerleme.iptalIstendi()) break;
      terfiKodu_.clear();
      yeniKidemYili_.clear();
      if (s_.hepsiniTopla) satirBaslat(Tur::Genel, i);
      kisiNo_ = qint32(MGenel::NullToCurrency(per_.text(i, pNo)).wholePart());
      ay_ = d_.Ay;
      ilerleme.kisi(mvx::liste::ListeIlerleme::metin(satirlar, i, per_.text(i, pNo), per_.text(i, pAdiSoyadi)),
                    double(i) / satirlar);
      if (s_.maas) MaasBilgileriDoldur(Tur::Maas, i);
      if (s_.kistel) MaasBilgileriDoldur(Tur::Kistel, i);
      satirBasladi_ = false;
      if (s_.fark)
        for (int no : s_.farkNolari) {
          ay_ = FarkAyi(no);
          MaasBilgileriDoldur(Tur::Fark, i);
        }
      ay_ = d_.Ay;
      if (s_.terfi) {
        eksiTerfi_ = false;
        if (sadeceTerfi_) TerfiBilgileriEksiKontrol();
        TerfiBilgileriDoldur(i);
      }
      if (s_.hepsiniTopla && acikVar_ && acik_.tutar(bGelirlerToplami).isZero() &&
          acik_.tutar(bKesintilerToplami).isZero()) {
        // Nothing to pay or deduct: the line goes, the next one takes its row.
        acikVar_ = false;
        --yazilan_;
      }
    }
    return yazilan_;
  }

 private:
  // The result rows of one table and month, by person: the amounts as the print grid's columns.
  // The grades and indicators the calculation used go into `gostergeler` (Bordrolar's finder): the
  // payroll prints what was paid, not what the person's record holds now.
  QHash<qint32, Tutarlar> sonuclariOku(const QString& tablo, int ay, QHash<qint32, Gostergeler>& gostergeler) {
    static const QStringList sutunlar = kaynakSutunlari(maasEslemeleri());
    static const auto indeksler = kaynakIndeksleri(maasEslemeleri(), sutunlar);
    QHash<qint32, Tutarlar> sonuc;
    const QString sql =
        QStringLiteral("SELECT Per_Sira_No, %1 FROM %2 WHERE Per_Ay = ?").arg(sutunlar.join(QStringLiteral(", ")), tablo);
    std::vector<Para> degerler(size_t(sutunlar.size()));
    for (mvx::db::Cursor c = d_.BordroDb.query(sql, {ay}); c.next();) {
      const qint32 no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
      if (sonuc.contains(no)) continue;  // the index's first row, as a seek finds it
      for (int k = 0; k < sutunlar.size(); ++k) degerler[size_t(k)] = MGenel::NullToCurrency(c.value(k + 1));
      sonuc.insert(no, tutarlariHesapla(maasEslemeleri(), indeksler, degerler));
    }
    // A row the calculation did not write its indicators into leaves the person's.
    const bool kistel = tablo == QLatin1String("Personel_Kistel");
    const QHash<qint32, SonucSatiri> hesaplar =
        ay > 12 ? Bordrolar::GostergeSatirlari(d_.BordroDb, ay, false, false, {ay})
                : Bordrolar::GostergeSatirlari(d_.BordroDb, ay, !kistel, kistel);
    for (auto it = hesaplar.cbegin(); it != hesaplar.cend(); ++it)
      gostergeler.insert(it.key(), Bordrolar::Gostergeler(kayitlar_.value(it.key()), it.value()));
    return sonuc;
  }

  // The month's promotion rows by person, in Per_TerfiSira order. Columns are read by name: a
  // table whose rows lack a column the payroll prints is reported, never printed as zero.
  void terfileriOku() {
    mvx::db::Cursor c = d_.BordroDb.query(QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Ay = ?"), {d_.Ay});
    if (!c.next()) return;
    auto indeks = [&](const char* ad) {
      const int i = c.columnIndex(QString::fromLatin1(ad));
      if (i < 0)
        throw IsHatasi(QStringLiteral("Terfi farkları okunamadı: Personel_Terfii tablosunda %1 alanı yok.")
                           .arg(QLatin1String(ad)),
                       QStringLiteral("frmGenelMaasBordrosu:TerfiBilgileriDoldur"));
      return i;
    };
    const QStringList sutunlar = kaynakSutunlari(terfiEslemeleri());
    std::vector<int> kaynak;
    for (const QString& s : sutunlar) kaynak.push_back(indeks(s.toLatin1().constData()));
    static const auto indeksler = kaynakIndeksleri(terfiEslemeleri(), kaynakSutunlari(terfiEslemeleri()));
    const int iNo = indeks("Per_Sira_No"), iSira = indeks("Per_TerfiSira"), iHAy = indeks("Per_Hesaplanan_Ay"),
              iHYil = indeks("Per_Hesaplanan_Yil"), iED = indeks("Per_Eski_Derecesi"), iEK = indeks("Per_Eski_Kademesi"),
              iYD = indeks("Per_Yeni_Derecesi"), iYK = indeks("Per_Yeni_Kademesi"),
              iEED = indeks("Per_Eski_Emekli_Derecesi"), iEEK = indeks("Per_Eski_Emekli_Kademesi"),
              iYED = indeks("Per_Yeni_Emekli_Derecesi"), iYEK = indeks("Per_Yeni_Emekli_Kademesi"),
              iFG = indeks("Per_Fiili_Gost_Farki"), iFEG = indeks("Per_Fiili_EkGost_Farki"),
              iEG = indeks("Per_Emekli_Gost_Farki"), iEEG = indeks("Per_Emekli_EkGost_Farki"),
              iKY = indeks("Per_Kidem_Yili_Farki"), iNet = indeks("Per_Net");
    std::vector<Para> degerler(kaynak.size());
    do {
      TerfiSatiri t;
      t.sira = c.value(iSira).toDouble();
      t.hesaplananAy = sayiMetni(c.value(iHAy));
      t.hesaplananYil = sayiMetni(c.value(iHYil));
      t.eskiDerece = sayiMetni(c.value(iED));
      t.eskiKademe = sayiMetni(c.value(iEK));
      t.yeniDerece = sayiMetni(c.value(iYD));
      t.yeniKademe = sayiMetni(c.value(iYK));
      t.eskiEmekliDerece = sayiMetni(c.value(iEED));
      t.eskiEmekliKademe = sayiMetni(c.value(iEEK));
      t.yeniEmekliDerece = sayiMetni(c.value(iYED));
      t.yeniEmekliKademe = sayiMetni(c.value(iYEK));
      t.fiiliGostFarki = MGenel::NullToCurrency(c.value(iFG));
      t.fiiliEkGostFarki = MGenel::NullToCurrency(c.value(iFEG));
      t.emekliGostFarki = MGenel::NullToCurrency(c.value(iEG));
      t.emekliEkGostFarki = MGenel::NullToCurrency(c.value(iEEG));
      t.kidemYiliFarki = sayiMetni(c.value(iKY));
      t.net = MGenel::NullToCurrency(c.value(iNet));
      for (size_t k = 0; k < kaynak.size(); ++k) degerler[k] = MGenel::NullToCurrency(c.value(kaynak[k]));
      t.tutarlar = tutarlariHesapla(terfiEslemeleri(), indeksler, degerler);
      terfiler_[qint32(MGenel::NullToCurrency(c.value(iNo)).wholePart())].push_back(std::move(t));
    } while (c.next());
    for (auto& liste : terfiler_)
      std::stable_sort(liste.begin(), liste.end(),
                       [](const TerfiSatiri& a, const TerfiSatiri& b) { return a.sira < b.sira; });
  }

  const TerfiBilgisi* terfiBilgisi(qint32 no) {
    if (!terfiBilgileriOkundu_) {
      terfiBilgileriOkundu_ = true;
      for (mvx::db::Cursor c = d_.BordroDb.query(QStringLiteral(
               "SELECT Per_Sira_No, Per_Terfi_Kodu, Per_YKidemYili, Per_MaastaHesapla, Per_YDerece, Per_YKademe, "
               "Per_YGosterge, Per_YEkgosterge, Per_YEmekli_Derece, Per_YEmekli_Kademe, Per_YEmekli_Gosterge, "
               "Per_YEmekli_Ekgosterge FROM Personel_Terfi_Bilgileri"));
           c.next();) {
        const qint32 kisi = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
        if (terfiBilgileri_.contains(kisi)) continue;
        TerfiBilgisi t;
        t.kod = hucreMetni(c.value(1));
        t.yeniKidemYili = sayiMetni(c.value(2));
        t.maastaHesapla = MGenel::NullToBoolean(c.value(3));
        t.yDerece = sayiMetni(c.value(4));
        t.yKademe = sayiMetni(c.value(5));
        t.yGosterge = sayiMetni(c.value(6));
        t.yEkGosterge = sayiMetni(c.value(7));
        t.yEmekliDerece = sayiMetni(c.value(8));
        t.yEmekliKademe = sayiMetni(c.value(9));
        t.yEmekliGosterge = sayiMetni(c.value(10));
        t.yEmekliEkGosterge = sayiMetni(c.value(11));
        terfiBilgileri_.insert(kisi, t);
      }
    }
    auto it = terfiBilgileri_.constFind(no);
    return it == terfiBilgileri_.constEnd() ? nullptr : &*it;
  }

  void kapat() {
    if (!acikVar_) {
      if (bilgi_.maxRows() != yazilan_) bilgi_.setMaxRows(yazilan_);
      return;
    }
    bilgi_.setMaxRows(yazilan_);
    acik_.tabloyaYaz(bilgi_, yazilan_);
    acikVar_ = false;
  }

  // A new line of the kind for person-grid row r, its identity copied from the row.
  void satirBaslat(Tur tur, int r) {
    kapat();
    ++yazilan_;
    acikVar_ = true;
    acik_.temizle();
    hesapGostergesiYazildi_ = false;
    static constexpr std::pair<int, int> kopyalar[] = {
        {bNo, pNo},           {bAdiSoyadi, pAdiSoyadi}, {bYazdir, pSec},         {bGorevi, pGorev2},
        {bKimlikNo, pKimlikNo}, {bSaymanlikNo, pSaymanlikNo}, {bMedeniHal, pMedeniHal}, {bCocuk0_6, pCocuk0_6},
        {bDereceKademe, pDereceKademe}, {bEmekliDereceKademe, pEmekliDereceKademe}, {bYillikMatrah, pMatrah},
        {bKidemYili, pKidemYili}, {bTerfiOldu, pTerfiOldu}, {bCocuk7_18, pCocuk7_18}, {bSoyadAd, pSoyadAd}};
    for (const auto& [hedef, kaynak] : kopyalar) acik_.yaz(hedef, per_.text(r, kaynak));
    if (tur != Tur::Terfi) {
      const QString g = sayiMetni(per_.text(r, pGosterge)), eg = sayiMetni(per_.text(r, pEkGosterge));
      const QString emg = sayiMetni(per_.text(r, pEmekliGosterge)), emeg = sayiMetni(per_.text(r, pEmekliEkGosterge));
      acik_.yaz(bGostergeMetni, g + u'-' + eg);
      acik_.yaz(bGosterge, g);
      acik_.yaz(bEkGosterge, eg);
      acik_.yaz(bEmekliGostergeMetni, emg + u'-' + emeg);
      acik_.yaz(bEmekliGosterge, emg);
      acik_.yaz(bEmekliEkGosterge, emeg);
    }
    if (tur == Tur::Genel || tur == Tur::Maas) acik_.yaz(bRapor, per_.text(r, pRaporGun));
  }

  void tutarlariEkle(const Tutarlar& t, const std::vector<Esleme>& eslemeler) {
    for (const Esleme& e : eslemeler) acik_.ekle(e.hedef, t[size_t(e.hedef)]);
  }

  void MaasBilgileriDoldur(Tur tur, int r) {
    const QHash<qint32, Tutarlar>& kaynak = tur == Tur::Kistel ? kisteller_
                                            : tur == Tur::Fark  ? farklar_[ay_]
                                                                : maaslar_;
    auto it = kaynak.constFind(kisiNo_);
    if (it == kaynak.constEnd()) return;
    const Tutarlar& t = *it;
    if (t[bGelirlerToplami].isZero() && t[bKesintilerToplami].isZero()) return;
    if (!s_.hepsiniTopla) {
      if (tur == Tur::Fark && s_.farkTopla) {
        if (!satirBasladi_) {
          satirBaslat(tur, r);
          satirBasladi_ = true;
        }
      } else {
        satirBaslat(tur, r);
      }
    }
    // The line shows the indicators its first result was calculated with.
    if (acikVar_ && !hesapGostergesiYazildi_) {
      const QHash<qint32, Gostergeler>& gostergeler = tur == Tur::Kistel ? kistelGostergeleri_
                                                      : tur == Tur::Fark  ? farkGostergeleri_[ay_]
                                                                          : maasGostergeleri_;
      sonucDerecesi_ = false;
      if (auto g = gostergeler.constFind(kisiNo_); g != gostergeler.constEnd()) {
        sonucDerecesi_ = true;
        acik_.yaz(bDereceKademe, g->dereceKademe());
        acik_.yaz(bEmekliDereceKademe, g->emekliDereceKademe());
        acik_.yaz(bGostergeMetni, g->gosterge + u'-' + g->ekGosterge);
        acik_.yaz(bGosterge, g->gosterge);
        acik_.yaz(bEkGosterge, g->ekGosterge);
        acik_.yaz(bEmekliGostergeMetni, g->emekliGosterge + u'-' + g->emekliEkGosterge);
        acik_.yaz(bEmekliGosterge, g->emekliGosterge);
        acik_.yaz(bEmekliEkGosterge, g->emekliEkGosterge);
      }
      hesapGostergesiYazildi_ = true;
    }
    if (tur == Tur::Maas && acik_.tutar(bTerfiOldu) == Para(1)) terfiKodunuUygula();
    tutarlariEkle(t, maasEslemeleri());
    acik_.yaz(bEksiTerfi, QStringLiteral("0"));
  }

  // A person promoted this month: the normal-month line shows the new grades when the promotion
  // is paid with the salary, and the code and new seniority year are kept for the promotion lines.
  void terfiKodunuUygula() {
    const TerfiBilgisi* t = terfiBilgisi(kisiNo_);
    if (!t) return;
    terfiKodu_ = t->kod;
    yeniKidemYili_ = t->yeniKidemYili;
    if (!t->maastaHesapla) return;
    const QString kod = t->kod.toUpper();
    if (kod == QLatin1String("H") || kod == QLatin1String("K")) acik_.yaz(bKidemYili, t->yeniKidemYili);
    // A line with a result already shows the grades the promotion was paid at.
    if (sonucDerecesi_) return;
    const bool fiili = kod == QLatin1String("H") || kod == QLatin1String("T");
    const bool emekli = fiili || kod == QLatin1String("E");
    if (fiili) {
      acik_.yaz(bDereceKademe, t->yDerece + u'/' + t->yKademe);
      acik_.yaz(bGosterge, t->yGosterge);
      acik_.yaz(bEkGosterge, t->yEkGosterge);
      acik_.yaz(bGostergeMetni, acik_.metinAl(bGosterge) + u'-' + acik_.metinAl(bEkGosterge));
    }
    if (emekli) {
      acik_.yaz(bEmekliDereceKademe, t->yEmekliDerece + u'/' + t->yEmekliKademe);
      acik_.yaz(bEmekliGosterge, t->yEmekliGosterge);
      acik_.yaz(bEmekliEkGosterge, t->yEmekliEkGosterge);
      acik_.yaz(bEmekliGostergeMetni, acik_.metinAl(bEmekliGosterge) + u'-' + acik_.metinAl(bEmekliEkGosterge));
    }
  }

  // Promotions listed alone: the person's promotion nets of the month summing below zero flag all
  // of the person's promotion lines.
  void TerfiBilgileriEksiKontrol() {
    eksiTerfi_ = false;
    auto it = terfiler_.constFind(kisiNo_);
    if (it == terfiler_.constEnd()) return;
    Para net;
    for (const TerfiSatiri& t : *it) net += t.net;
    eksiTerfi_ = net.isNegative();
  }

  void TerfiBilgileriDoldur(int r) {
    satirBasladi_ = false;
    auto it = terfiler_.constFind(kisiNo_);
    if (it == terfiler_.constEnd()) return;
    for (const TerfiSatiri& t : *it) {
      if (t.tutarlar[bGelirlerToplami].isZero() && t.tutarlar[bKesintilerToplami].isZero()) continue;
      if (!s_.hepsiniTopla) {
        if (!s_.terfiTopla) {
          satirBaslat(Tur::Terfi, r);
          acik_.yaz(bGorevi, t.hesaplananAy + u'/' + t.hesaplananYil);
        } else if (!satirBasladi_) {
          satirBaslat(Tur::Terfi, r);
          satirBasladi_ = true;
        }
      }
      const bool kisiSutunlariBos = !s_.hepsiniTopla || !s_.maas;
      if (kisiSutunlariBos) {
        acik_.yaz(bMedeniHal, QString());
        acik_.yaz(bCocuk0_6, QString());
        acik_.yaz(bCocuk7_18, QString());
      }
      acik_.yaz(bDereceKademe, t.eskiDerece + u'/' + t.eskiKademe + u'-' + t.yeniDerece + u'/' + t.yeniKademe);
      // A single line of all kinds keeps the person's indicators: the differences belong on
      // promotion lines only.
      if (!s_.hepsiniTopla) {
        acik_.ekle(bGosterge, t.fiiliGostFarki);
        acik_.ekle(bEkGosterge, t.fiiliEkGostFarki);
      }
      acik_.yaz(bGostergeMetni, acik_.metinAl(bGosterge) + u'-' + acik_.metinAl(bEkGosterge));
      acik_.yaz(bEmekliDereceKademe, t.eskiEmekliDerece + u'/' + t.eskiEmekliKademe + u'-' + t.yeniEmekliDerece +
                                         u'/' + t.yeniEmekliKademe);
      if (!s_.hepsiniTopla) {
        acik_.ekle(bEmekliGosterge, t.emekliGostFarki);
        acik_.ekle(bEmekliEkGosterge, t.emekliEkGostFarki);
      }
      acik_.yaz(bEmekliGostergeMetni, acik_.metinAl(bEmekliGosterge) + u'-' + acik_.metinAl(bEmekliEkGosterge));
      const QString kod = terfiKodu_.toUpper();
      if (s_.hepsiniTopla && (kod == QLatin1String("H") || kod == QLatin1String("K")))
        acik_.yaz(bKidemYili, yeniKidemYili_);
      if (kisiSutunlariBos) acik_.yaz(bKidemYili, t.kidemYiliFarki);
      tutarlariEkle(t.tutarlar, terfiEslemeleri());
      acik_.yaz(bEksiTerfi, eksiTerfi_ ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }

  const Donem& d_;
  const Sheet& per_;
  const BordroSecenekleri& s_;
  Sheet& bilgi_;

  QHash<qint32, Tutarlar> maaslar_, kisteller_;
  QHash<int, QHash<qint32, Tutarlar>> farklar_;
  QHash<qint32, Gostergeler> maasGostergeleri_, kistelGostergeleri_;
  QHash<int, QHash<qint32, Gostergeler>> farkGostergeleri_;
  QHash<qint32, std::vector<TerfiSatiri>> terfiler_;
  QHash<qint32, TerfiBilgisi> terfiBilgileri_;
  bool terfiBilgileriOkundu_ = false;

  // Run state.
  int yazilan_ = 0;
  qint32 kisiNo_ = 0;
  int ay_ = 0;
  bool satirBasladi_ = false;
  bool hesapGostergesiYazildi_ = false;  // the open line shows a result's indicators
  bool sonucDerecesi_ = false;           // ... and they came from a result row
  QHash<qint32, SonucSatiri> kayitlar_;  // the persons' rows of the month
  bool sadeceTerfi_ = false;
  bool eksiTerfi_ = false;
  QString terfiKodu_, yeniKidemYili_;
  AcikSatir acik_;
  bool acikVar_ = false;
};

}  // namespace

QString BaslikListesi(const BordroSecenekleri& s) {
  QString baslik;
  if (s.maas) baslik += QStringLiteral(" Maaş +");
  if (s.kistel) baslik += QStringLiteral(" Kistel +");
  if (s.fark) baslik += QStringLiteral(" Fark +");
  if (s.terfi) baslik += QStringLiteral(" Terfi +");
  return baslik;
}

int FarkNo(const QString& oge) { return genelmodule::FarkAyiNo(oge); }

void BilgiTablosuHazirla(Sheet& vspBilgiler) {
  if (vspBilgiler.maxCols() < kBilgiSutunSayisi) vspBilgiler.setMaxCols(kBilgiSutunSayisi);
}

void Personel(const Donem& donem, Sheet& vaSpread1) {
  Sheet::UpdateBatch toplu(vaSpread1);
  vaSpread1.setMaxRows(0);
  vaSpread1.setMaxCols(kPersonelSutunSayisi);
  vaSpread1.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                            QStringLiteral("Seç"), QStringLiteral("Vergi No"), QStringLiteral("soyad ad"),
                            QStringLiteral("Görev Yeri")});
  // The shown columns are read-only but for the tick; the number stands right.
  vaSpread1.setFormat(mvx::grid::CellRange::columns(pNo, pGorevi), mvx::grid::CellFormat::staticText());
  vaSpread1.setFormat(mvx::grid::CellRange::column(pNo), mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  vaSpread1.setFormat(mvx::grid::CellRange::column(pSec), mvx::grid::CellFormat::check());
  for (int c = pKimlikNo; c <= kPersonelSutunSayisi; ++c) vaSpread1.setColHidden(c, true);

  const QHash<qint32, Para> matrahlar = Matrahlar(donem);
  // Civil servants (kind 0) and persons without a kind.
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_TcKimlikNo, Per_Gorev_Yeri_Okul, "
                     "Per_Saymanlik_Personel_Karti, Per_MedeniHal, Per_CocukSayisi_0_6, Per_Derece, Per_Kademe, "
                     "Per_Gosterge, Per_EkGosterge, Per_Muktesep_Derece, Per_Muktesep_Kademe, Per_Muktesep_Gos, "
                     "Per_Muktesep_EkGos, Per_Bu_Ay_Rapor_Gun, Per_KidemYili, Per_TerfiOldu, Per_CocukSayisi_7_18, "
                     "Per_CocukSayisi_0_6_Engelli, Per_CocukSayisi_7_18_Engelli "
                     "FROM Personel_Genel WHERE Per_Ay = ? AND (Per_Ucretli IS NULL OR Per_Ucretli = ? OR "
                     "TRIM(Per_Ucretli) = '') ORDER BY Per_Sira_No"),
      {donem.Ay, 0});
  // The children the allowance paid for by age group, the disabled ones with the others.
  const QHash<qint32, Bordrolar::OdenenCocukSayilari> cocuklar = Bordrolar::OdenenCocuklar(donem, donem.Ay);
  while (c.next()) {
    const int r = vaSpread1.appendRow();
    const qint32 no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    const Bordrolar::OdenenCocukSayilari cocuk = cocuklar.value(no);
    const QString ad = hucreMetni(c.value(1)), soyad = hucreMetni(c.value(2)), gorev = hucreMetni(c.value(3));
    vaSpread1.setTexts(
        r, 1,
        {sayiMetni(c.value(0)), ad + u' ' + soyad, gorev, QStringLiteral("1"), hucreMetni(c.value(4)),
         soyad + u' ' + ad, hucreMetni(c.value(5)), hucreMetni(c.value(6)), gorev, hucreMetni(c.value(7)), QString::number(cocuk.altiToplam()),
         sayiMetni(c.value(9)) + u'/' + sayiMetni(c.value(10)), sayiMetni(c.value(11)), sayiMetni(c.value(12)),
         sayiMetni(c.value(13)) + u'/' + sayiMetni(c.value(14)), sayiMetni(c.value(15)), sayiMetni(c.value(16)),
         sayiMetni(c.value(17)), mvx::text::formatGeneral(matrahlar.value(no)), sayiMetni(c.value(18)),
         sayiMetni(c.value(19)), QString::number(cocuk.yediToplam())});
  }
}

QHash<qint32, Para> Matrahlar(const Donem& donem) { return Bordrolar::KumulatifMatrahlar(donem); }

Para MatrahGetir(const Donem& donem, qint32 kisiNo) { return Bordrolar::KumulatifMatrah(donem, kisiNo); }

int BilgiHazirla(const Donem& donem, const Sheet& vaSpread1, const BordroSecenekleri& secenekler,
                 Sheet& vspBilgiler, mvx::liste::ListeIlerleme& ilerleme) {
  try {
    return SatirHazirlayici(donem, vaSpread1, secenekler, vspBilgiler).calistir(ilerleme);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
}

}  // namespace MaasBordrosu

#include "payrolls/MaasDefteri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/PersonelTurleri.h"
#include "payrolls/ArMaasDefteri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"

namespace MaasDefteri {

namespace {

Sutun s(const char* alan, const char* baslik, QStringList maas, QStringList terfi = {}, const char* grup = "") {
  return {QString::fromUtf8(alan), QString::fromUtf8(baslik), std::move(maas), std::move(terfi), QString::fromUtf8(grup)};
}

const QString kRutin = QStringLiteral("ArMaasDefteri:General(%1)");

}  // namespace

const QList<Sutun>& GelirSutunlari() {
  static const QList<Sutun> l = {
      s("fldGelirTabanAylik", "TABAN AYLIK", {"Per_TabanAylik"}),
      s("fldGelirAylikTutar", "AYLIK TUTAR", {"Per_Tutar", "Per_Sozlesme_Tutari"}, {"Per_Tutar", "Per_Sozlesme_Tutari"}),
      s("fldGelirEkGostergeTutari", "EK GÖSTERGE TUTARI", {"Per_EkTutar"}, {"Per_EkTutar"}),
      s("fldGelirKidemAylik", "KIDEM AYLIK", {"Per_KidemAylik"}, {"Per_KidemTutar"}),
      s("fldGelirDevletceVerilen", "DEVLETÇE VERİLEN", {"Per_EmekliKesenekDevlet"}, {"Per_Emeklilik_20"},
        "EMEKLİ KESENEKLERİ KURUM KARŞILIĞI"),
      // The compensation-base shares, listed only where the totals hold them apart from the pension
      // shares (tazminatPayi): a promotion's Per_Taz_Yirmi is within its Per_Emeklilik_20.
      s("fldGelirTaz26_", "TAZ. %26", {"Per_TazminatDevlet"}),
      s("fldGelirGirisArtis", "GİRİŞ %100 ARTIŞ", {"Per_GirisArtisi"}, {"Per_Artis_100_1"}),
      s("fldGelirYanOdeme", "YAN ÖDEME", {"Per_IsGuclugu"}, {"Per_Terfii_IsGuclugu"}),
      s("fldGelirIkinciGorevAyligi", "SENDİKA YARDIMI", {"Per_SendikaYardimi"}),
      s("YDilT", "YAB. DİL. TAZM.", {"Per_DilTazminati"}, {}, "T A Z M İ N A T L A R"),
      s("fldGelirOzelHizmetTazmin", "ÖZEL HİZMET TAZMİN.", {"Per_OzelHizmetTazminati"}, {"Per_Terfii_OzelHizmet"},
        "T A Z M İ N A T L A R"),
      s("fldGelirYabDilTazmin", "EĞİTİM YAB.DİL. TAZMİN.", {"Per_EgitimTazminati"}, {"Per_Terfii_Egitim"},
        "T A Z M İ N A T L A R"),
      s("fldGelirLojmanTazmin", "LOJMAN TAZMİN.", {"Per_LojmanTazminati"}, {"Per_Terfii_Lojman"},
        "T A Z M İ N A T L A R"),
      s("fldGelirOHalTazmin", "EK TZMİNAT", {"Per_Tazminat7"}, {}, "T A Z M İ N A T L A R"),
      s("fldGelirAileCocukYardimi", "AİLE VE ÇOCUK YARDIMI", {"Per_AileYardimi", "Per_CocukYardimi"}),
      s("fldGelirDevletTasarrufKatkisi", "SAĞLIK PRİMİ DEVLET", {"Per_SaglikPrimiDevlet"}, {"Per_SaglikPrimiDevlet"}),
      // The state's other premiums of a person insured by the social security institution (a
      // contracted or wage-paid person): paid for him, within his accrual total and his deductions.
      s("fldGelirYaslilikPrimiDevlet", "YAŞLILIK PRİMİ DEVLET", {"Per_YaslilikPrimiDevlet"}, {"Per_YaslilikPrimiDevlet"}),
      s("fldGelirKisaVadeliDevlet", "KISA VADE PRİMİ DEVLET", {"Per_KisaVadeliDevlet"}),
      s("ekOdeme", "EK ÖDEME TUTARI", {"Per_EkOdemeTutari"}),
      // What the accrual total holds beyond the columns left of it: the payments without a column of
      // their own (the additional payment, the other allowances ...; see kalanlariBul).
      s("fldGelirDigerOdemeler", "DİĞER ÖDEMELER", {}),
      s("fldGelirTahakkukToplami", "TAHAKKUK TOPLAMI", {"Per_GELIRLERTOPLAMI"}, {"Per_Toplam"}),
      // The month's own base (one row per month), under the caption the ledger has always had.
      s("fldGelirYillikVergiMatrahi", "YILLIK TOPLAM VERGİ MATRAHI", {"Per_AylikGVmatrahi"}, {"Per_GV_Matrahi"}),
  };
  return l;
}

const QList<Sutun>& KesintiSutunlari() {
  static const QList<Sutun> l = {
      s("fldKesintiGelirVergisi", "GELİR VERGİSİ", {"Per_GelirVergisi"}, {"Per_GelirVergisi"}),
      s("fldKesintiDamgaVergisi", "DAMGA VERGİSİ", {"Per_DamgaVergisi"}, {"Per_DamgaVergisi"}),
      s("fldKesintiYuzde20Devlet", "%20 DEVLETÇE VERİLEN", {"Per_EmekliKesenekDevlet"}, {"Per_Emeklilik_20"},
        "EMEKLİLİK KESENEĞİ"),
      s("fldKesintiYuzde15Sahis", "%15 EMEK.", {"Per_EmekliKesenekPersonel"}, {"Per_Emeklilik_15"},
        "ŞAHIS KESİNTİSİ"),
      s("fldKesintiYuzde100Artis", "%100 ART.", {"Per_GirisArtisKesintisi"}, {"Per_Artis_100_2"}),
      s("fldKesintiHizmetBorclanmasi", "HİZMET BORÇLANMASI", {"Per_KisiBorcu"}),
      s("fldKesintiTasarrufYuzde2_", "DEVLET", {"Per_TazminatDevlet"}, {}, "EMEKLİ TAZM."),
      s("fldKesintiTasarrufYuzde3_", "KİŞİ", {"Per_TazminatPersonel"}, {}, "EMEKLİ TAZM."),
      s("fldKesintiIkraz", "İKRAZ", {"Per_Ikraz"}),
      s("fldKesintiIcra", "İCRA", {"Per_Icra"}),
      s("fldKesintiKefalet", "KEFALET İLKSAN", {"Per_Kefalet", "Per_Ilksan"}),
      s("fldKesintiAskerlikBorcu", "SENDİKA", {"Per_SendikaAidati"}),
      s("fldKesintiDiger", "DİĞER KES. (NAFAKA + LOJMAN + ASKERLİK)",
        {"Per_Nafaka", "Per_LojmanKesintisi", "Per_AskerlikBorcu"}),
      s("SPD", "SAĞLIK PRİMİ DEVLET", {"Per_SaglikPrimiDevlet"}),
      s("YPD", "YAŞLILIK PRİMİ DEVLET", {"Per_YaslilikPrimiDevlet"}),
      s("KVD", "KISA VADE PRİMİ DEVLET", {"Per_KisaVadeliDevlet"}),
      s("SPK", "SAĞLIK PRİMİ  KİŞİ", {"Per_SaglikPrimiKisi"}),
      s("YPK", "YAŞLILIK PRİMİ  KİŞİ", {"Per_YaslilikPrimiKisi"}),
      // What the deductions total holds beyond the columns left of it (see kalanlariBul).
      s("fldKesintiBaskaKesintiler", "BAŞKA KESİNTİLER", {}),
      s("fldKesintiToplami", "KESİNTİ TOPLAMI", {"Per_KESINTILERTOPLAMI"}, {"Per_KesintiToplami"}),
      s("fldKesintiOdenmesiGereken", "ÖDENMESİ GEREKEN MİKTAR", {"Per_Net"}, {"Per_Net"}),
  };
  return l;
}

const QList<Sutun>& EkDersSutunlari() {
  static const QList<Sutun> l = {
      // The wage total of the row is its accrual total, so that wage − deductions = net.
      s("fldEkDersTopUcr", "TOP.ÜCRET", {"TahakkukToplami"}),
      s("fldEkDersGelVer", "GEL.VER.", {"GelirVergisi"}),
      s("fldEkDersDamgaVer", "DAMGA VER.", {"DamgaVergisi"}),
      s("fldEkDersIcra", " İCRA", {"IcraKesintisi"}),
      s("fldEkDersKesToplam", "KES.TOPL.", {"KesintiToplami"}),
      s("fldEkDersEleGecen", "ELE GEÇEN", {"NetTutar"}),
  };
  return l;
}

const QList<Sutun>& IadeSutunlari() {
  static const QList<Sutun> l = {
      s("fldVergiIadesiTutari", "TUTARI", {}),
      s("fldVergiIadesiDamgaVer", "DAM.VER.", {}),
      s("fldVergiIadesiNetOdenen", "NET ÖDE.", {}),
  };
  return l;
}

const QList<KisiAlani>& KisiAlanlari() {
  auto a = [](const char* baslik, const char* alan, const char* sutun) {
    return KisiAlani{QString::fromUtf8(baslik), QString::fromUtf8(alan), QString::fromUtf8(sutun)};
  };
  static const QList<KisiAlani> l = {
      a("ADI ve SOYADI", "fldGenelAdSoyad", ""),
      a("ÜNVANI", "fldGenelUnvani", "Per_Gorev"),
      a("ÖĞRENİM DURUMU", "fldGenelOgrenimDurumu", "Per_OgrenimDurumu"),
      a("EMEKLİ SİCİL NO", "fldGenelEmekliSicilNo", "Per_Emekli_Sicil_No"),
      a("KONUT YARDIMI", "fldGenelKonutYardimi", ""),
      a("TASARRUF TOPLAMI", "fldGenelTasarrufToplami", ""),
      a("NAKLEN GELDİĞİ YER", "fldGenelNaklenGeldigiYer", "Per_Geldigi_Kurum_Adi"),
      a("BAŞLAYIŞ TARİHİ", "fldGenelBaslayisTarihi", "Per_Kurulusa_Ilk_Giris_Tarihi"),
      a("NAKLEN GİTTİĞİ YER", "fldGenelNaklenGittigiYer", "Per_NakilGittigiYer"),
      a("AYRILIŞ TARİHİ", "fldGenelAyrilisTarihi", "Per_Tayin_Tarihi"),
      a("KADRO DERECE", "fldGenelKadroDerece", "Per_Derece"),
      a("GÖSTERGE", "fldGenelGosterge", "Per_Gosterge"),
      a("MÜKTESEP DERECE", "fldGenelMuktesepDerece", "Per_Muktesep_Derece"),
      a("MÜKTESEP GÖSTERGE", "fldGenelMuktesepGosterge", "Per_Muktesep_Gos"),
      a("KURUM SİCİL NO", "fldGenelKurumSicilNo", "Per_Kurulus_Sicil_No"),
      a("VERGİ NO", "fldGenelSayNo", "Per_Vergi_No"),
      a("NAKIL BEL.NO", "fldGenelNakilBelgeNo", "Per_Nakil_Belge_No"),
      a("TERFİ TARİHİ", "fldGenelTerfiTarihi", ""),
      a("KADRO KADEME", "fldGenelKadroKademe", "Per_Kademe"),
      a("EK GÖSTERGE", "fldGenelEkGosterge", "Per_EkGosterge"),
      a("MUKT.KADEME", "fldGenelMuktesepKademe", "Per_Muktesep_Kademe"),
      a("MUK.EK.GÖST.", "fldGenelMuktesepEkGosterge", "Per_Muktesep_EkGos"),
  };
  return l;
}

namespace {

// The columns of the shares on the compensation base ("TAZ. %26", "EMEKLİ TAZM." DEVLET and
// KİŞİ). Only for the kinds whose totals count them apart (Hesaplama::TazminatPaylariAyri) are they
// amounts of their own; for a civil servant they are part of "DEVLETÇE VERİLEN" and "%15 EMEK."
// and are not listed a second time beside them.
bool tazminatPayi(const QString& alan) {
  return alan == QLatin1String("fldGelirTaz26_") || alan == QLatin1String("fldKesintiTasarrufYuzde2_") ||
         alan == QLatin1String("fldKesintiTasarrufYuzde3_");
}

void ekle(Ay& ay, const QList<Sutun>& sutunlar, const SonucSatiri& satir, bool terfi, bool tazminatPaylari = false) {
  for (const Sutun& sutun : sutunlar) {
    const QStringList& kaynak = terfi ? sutun.terfi : sutun.maas;
    if (kaynak.isEmpty() || (!tazminatPaylari && tazminatPayi(sutun.alan))) continue;
    ay.tutarlar[sutun.alan] += satir.toplam(kaynak);
  }
}

// A salary, partial-month or difference row of a person of kind `tur`: its income items and
// refund, its deductions.
void maasEkle(Ay& ay, const SonucSatiri& satir, int tur) {
  const bool ayri = Hesaplama::TazminatPaylariAyri(tur);
  ekle(ay, GelirSutunlari(), satir, false, ayri);
  const Para iade = satir.tutar(QStringLiteral("Per_VergiIadesi"));
  const Para iadeDamga = satir.tutar(QStringLiteral("Per_VergiIadesi_DamgaVergisi"));
  ay.tutarlar[QStringLiteral("fldVergiIadesiTutari")] += iade;
  ay.tutarlar[QStringLiteral("fldVergiIadesiDamgaVer")] += iadeDamga;
  ay.tutarlar[QStringLiteral("fldVergiIadesiNetOdenen")] += iade - iadeDamga;
  ekle(ay, KesintiSutunlari(), satir, false, ayri);
}

void terfiEkle(Ay& ay, const SonucSatiri& satir) {
  ekle(ay, GelirSutunlari(), satir, true);
  ekle(ay, KesintiSutunlari(), satir, true);
}

// A month's "DİĞER ÖDEMELER" and "BAŞKA KESİNTİLER": what its accrual and deductions totals hold
// beyond the columns left of them (the additional payment, the other allowances, the private
// pension and the other deductions ...; every share of the state has a column of its own), so that
// both add up as printed.
void kalanlariBul(Ay& ay) {
  auto kalan = [&](const QList<Sutun>& sutunlar, const QString& kalanAdi, const QString& toplamAdi) {
    Para basilan;
    for (const Sutun& s : sutunlar) {
      if (s.alan == toplamAdi) break;
      if (s.alan != kalanAdi) basilan += ay.tutarlar.value(s.alan);
    }
    // The columns are parts of the total, each counted once: what is left is never below zero
    // (a negative remainder would be a share counted twice, which the ledger's signatures must
    // never cover; the test of every kind of amount holds it).
    const Para k = ay.tutarlar.value(toplamAdi) - basilan;
    if (!k.isZero()) ay.tutarlar[kalanAdi] = k;
  };
  kalan(GelirSutunlari(), QStringLiteral("fldGelirDigerOdemeler"), QStringLiteral("fldGelirTahakkukToplami"));
  kalan(KesintiSutunlari(), QStringLiteral("fldKesintiBaskaKesintiler"), QStringLiteral("fldKesintiToplami"));
}

template <class F>
void adim(const QString& ad, F f) {
  try {
    f();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin.arg(ad));
  }
}

}  // namespace

Kisi KisiOku(const Donem& donem, qint32 kisiNo, const Secenekler& secenekler, const QHash<int, int>& farkAylari) {
  const mvx::db::Database& db = donem.BordroDb;
  Kisi kisi;
  kisi.no = kisiNo;
  int tur = 0;  // the person's kind (Per_Ucretli) of the month

  adim(QStringLiteral("TABLO1_DOLDUR"), [&] {
    const std::optional<SonucSatiri> genel = SonucSatiriBul(
        db, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1"), {kisiNo, donem.Ay});
    if (genel) {
      tur = int(genel->tutar(QStringLiteral("Per_Ucretli")).wholePart());
      for (const KisiAlani& a : KisiAlanlari())
        if (!a.sutun.isEmpty()) kisi.bilgiler.insert(a.alan, genel->metin(a.sutun));
      kisi.bilgiler.insert(QStringLiteral("fldGenelAdSoyad"),
                           genel->metin(QStringLiteral("Per_Ad")) + u' ' + genel->metin(QStringLiteral("Per_Soyad")));
      // The grades and indicators as the payrolls print them: the page has one place for the
      // twelve months, so it takes those of the latest month paid of the chosen kinds (the
      // record's without one) and names that month when another month was paid at other grades.
      QList<std::pair<int, int>> farklar;
      if (secenekler.fark)
        for (int n : secenekler.farkNolari) farklar << std::pair{n + 12, farkAylari.value(n)};
      const Bordrolar::SonAyGostergeleri son =
          Bordrolar::SonAyinGostergeleri(db, *genel, kisiNo, 12, secenekler.maas, secenekler.kistel, farklar);
      Bordrolar::BasilanGostergeler g = son.g;
      if (!son.ayAdi.isEmpty()) {
        g.derece += QStringLiteral(" (") + son.ayAdi + u')';
        g.emekliDerece += QStringLiteral(" (") + son.ayAdi + u')';
      }
      const std::pair<const char*, const QString*> gostergeler[] = {
          {"fldGenelKadroDerece", &g.derece},           {"fldGenelKadroKademe", &g.kademe},
          {"fldGenelGosterge", &g.gosterge},            {"fldGenelEkGosterge", &g.ekGosterge},
          {"fldGenelMuktesepDerece", &g.emekliDerece},  {"fldGenelMuktesepKademe", &g.emekliKademe},
          {"fldGenelMuktesepGosterge", &g.emekliGosterge}, {"fldGenelMuktesepEkGosterge", &g.emekliEkGosterge}};
      for (const auto& [alan, deger] : gostergeler) kisi.bilgiler.insert(QString::fromLatin1(alan), *deger);
    }
    const std::optional<SonucSatiri> terfi = SonucSatiriBul(
        db, QStringLiteral("SELECT Per_Terfi_Tar_Fiili FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ? LIMIT 1"),
        {kisiNo});
    if (terfi) kisi.bilgiler.insert(QStringLiteral("fldGenelTerfiTarihi"), terfi->metin(QStringLiteral("Per_Terfi_Tar_Fiili")));
  });

  auto satirlar = [&](const QString& tablo, int ay) {
    return SonucSatirlari(db, QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(tablo),
                          {kisiNo, ay});
  };
  for (int m = 1; m <= 12; ++m) {
    Ay& ay = kisi.aylar[size_t(m - 1)];
    if (secenekler.ekders)
      adim(QStringLiteral("TABLO_EKDERS"), [&] {
        // The month's own row; the separately calculated parts (98, 99) are not looked at.
        const std::optional<SonucSatiri> e = SonucSatiriBul(
            db, QStringLiteral("SELECT * FROM Ekders_Hesaplari WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1"), {kisiNo, m});
        if (!e) return;
        ay.ekdersVar = true;
        ekle(ay, EkDersSutunlari(), *e, false);
        const Para agi = e->tutar(QStringLiteral("AsgariGecimIndirimi"));
        ay.tutarlar[QStringLiteral("fldVergiIadesiTutari")] += agi;
        ay.tutarlar[QStringLiteral("fldVergiIadesiNetOdenen")] += agi;
      });
    adim(QStringLiteral("GelirTopla"), [&] {
      if (secenekler.kistel)
        for (const SonucSatiri& r : satirlar(QStringLiteral("Personel_Kistel"), m)) maasEkle(ay, r, tur);
      if (secenekler.maas)
        for (const SonucSatiri& r : satirlar(QStringLiteral("Personel_Aylik_Hesap"), m)) maasEkle(ay, r, tur);
      if (secenekler.fark)
        for (int n : secenekler.farkNolari)
          if (farkAylari.value(n) == m)
            for (const SonucSatiri& r : satirlar(QStringLiteral("Personel_Aylik_Hesap"), n + 12)) maasEkle(ay, r, tur);
      if (secenekler.terfi)
        for (const SonucSatiri& r : satirlar(QStringLiteral("Personel_Terfii"), m)) terfiEkle(ay, r);
    });
    kalanlariBul(ay);
  }
  return kisi;
}

QString AktarmaAdi(const Donem& donem) { return Module_Ortak::AyAdiGetir(donem.Ay) + QStringLiteral("Maas_Defteri"); }

// ---- the list ----

MaasDefteriListesi::MaasDefteriListesi(const Donem& donem)
    : ListeMotoru(QStringLiteral("frmMaasDefteri"), sIsaret), donem_(&donem) {}

MaasDefteriListesi::~MaasDefteriListesi() = default;

void MaasDefteriListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("Sıra No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"),
                                  QStringLiteral("Personel No"), QStringLiteral("Vergi No"), QStringLiteral("Soyadı Adı"),
                                  QStringLiteral("Görev Yeri")},
                                 sIsaret, {sNo});
  t.setFormat(mvx::grid::CellRange::column(sNoSayi), mvx::grid::CellFormat::integer());
  for (int sutun : {sNoSayi, sVergiNo, sSoyadAd, sGorevYeri}) t.setColHidden(sutun, true);
  for (mvx::db::Cursor c = donem_->BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Vergi_No, Per_Gorev_Yeri_Okul FROM Personel_Genel "
                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_->Ay});
       c.next();) {
    const int r = secim().satirEkle(true);
    const QString no = MGenel::NullToTrimmedString(c.value(0));
    const QString ad = MGenel::NullToTrimmedString(c.value(1));
    const QString soyad = MGenel::NullToTrimmedString(c.value(2));
    t.setText(r, sNo, no);
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sNoSayi, no);
    t.setText(r, sVergiNo, MGenel::NullToTrimmedString(c.value(3)));
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
    t.setText(r, sGorevYeri, MGenel::NullToTrimmedString(c.value(4)));
  }
}

void MaasDefteriListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  kisiler_.clear();
  QHash<int, int> farkAylari;
  if (secenekler_.fark)
    adim(QStringLiteral("FarkListesi"), [&] { farkAylari = Bordrolar::FarkTabanAylari(donem_->BordroDb); });
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    const QString no = personel().text(satir, sNo);
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(satirlar.size()), sira, no, personel().text(satir, sAdSoyad)),
                  double(sira) / double(satirlar.size()));
    kisiler_.push_back(KisiOku(*donem_, qint32(MGenel::NullToCurrency(no).toLongBankers()), secenekler_, farkAylari));
  }
}

std::unique_ptr<rpt::Report> MaasDefteriListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  const QString saymanlik = donem_->GenelParametreler ? donem_->GenelParametreler->txtSaymanlikKurumNo : QString();
  return std::make_unique<ArMaasDefteri>(kisiler_, secenekler_.ekders, saymanlik, AktarmaAdi(*donem_));
}

}  // namespace MaasDefteri

#include "declarations/EksikGunFormu.h"

#include <QDir>
#include <QFileInfo>

#include "common/Dosyalar.h"
#include "common/KurumDosyalari.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "declarations/Hucreler.h"
#include "declarations/OdemeKaynaklari.h"
#include "extralessons/EkDersSgk.h"
#include "reporting/Active_Report_Ayar.h"

namespace EksikGun {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

}  // namespace

QString AyarYolu(const QString& programYolu, int kurumNo) {
  return KurumDosyalari::Yol(programYolu, KurumDosyalari::kSskbform, kurumNo);
}

QString BildirmeNedeniOku(const QString& programYolu, int kurumNo) {
  const QString yol = AyarYolu(programYolu, kurumNo);
  if (!QFileInfo::exists(yol)) INFRA::WriteIni(yol, QStringLiteral("*"), QStringLiteral("1"), kVarsayilanNeden);
  return INFRA::ReadIni(yol, QStringLiteral("*"), QStringLiteral("1"));
}

bool BildirmeNedeniYaz(const QString& programYolu, int kurumNo, const QString& neden) {
  return INFRA::WriteIni(AyarYolu(programYolu, kurumNo), QStringLiteral("*"), QStringLiteral("1"), neden.trimmed()) > 0;
}

void IzgarayiHazirla(mvx::grid::Sheet& g) {
  mvx::grid::Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  g.setMaxCols(kSutunSayisi);
  const QStringList basliklar{QStringLiteral("Sigorta Sicil No"),
                              QStringLiteral("Adı Soyadı"),
                              QStringLiteral("Seç"),
                              QStringLiteral("Prime Esas Günlük Kazanç"),
                              QStringLiteral("E.Bil. Gün"),
                              QStringLiteral("Eksik Bildirme Nedeni"),
                              QStringLiteral("Değerlendirme Sonucu"),
                              QString(),
                              QString(),
                              QString(),
                              QStringLiteral("PerNo")};
  for (int c = 1; c <= kSutunSayisi; ++c) g.setText(0, c, basliklar[c - 1]);
  g.setFormat(CellRange::all(), CellFormat::staticText());
  g.setFormat(CellRange::column(Sutun::Sec), CellFormat::check());
  g.setFormat(CellRange::column(Sutun::GunlukKazanc), CellFormat::staticText().aligned(Qt::AlignRight));
  g.setFormat(CellRange::column(Sutun::EksikGun), CellFormat::staticText().aligned(Qt::AlignRight));
  g.setFormat(CellRange::column(Sutun::Neden), CellFormat::edit(100));
  g.setFormat(CellRange::column(Sutun::Sonuc), CellFormat::edit(100));
}

void Personel_Yukle(const Donem& donem, const Kaynaklar& k, mvx::grid::Sheet& g) {
  IzgarayiHazirla(g);
  mvx::grid::Sheet::UpdateBatch toplu(g);
  const int ay = donem.Ay;
  // In January and July without the salary the extra lessons' two parts add their missing days up;
  // otherwise the first source with missing days decides.
  const bool topla = (ay == 1 || ay == 7) && !k.maas;
  Bildirge::KaynakOkuyucu okuyucu(donem.BordroDb);
  const bool ayriAyri = okuyucu.ekDersAyriAyri(ay) == 1;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Ucretli, Per_SSK_Sicil_No, Per_Vergi_No, "
                     "Per_Gorev_Yeri_Okul FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli IN (2, 3, 5, 6, 7, 9, 10) "
                     "ORDER BY Per_Sira_No"),
      {ay});
  while (c.next()) {
    const qint32 no = qint32(NullToCurrency(c, 0).toLongBankers());
    const int tur = int(NullToCurrency(c, 3).toLongBankers());
    QList<std::pair<Bildirge::Kaynak, int>> kaynaklar;
    if (tur == 7 || tur == 10) {
      if (k.maas) kaynaklar.append({Bildirge::Kaynak::Maas, ay});
      if (k.kistel) kaynaklar.append({Bildirge::Kaynak::Kistel, ay});
    } else if (k.ekDers) {
      kaynaklar.append({Bildirge::Kaynak::EkDers, ay});
      if (ayriAyri && (ay == 1 || ay == 7)) kaynaklar.append({Bildirge::Kaynak::EkDers, ay == 1 ? 99 : 98});
    }
    Para matrah;
    int calisilan = 0, eksik = 0;
    for (const auto& [kaynak, kaynakAyi] : kaynaklar) {
      const Bildirge::KaynakSatiri* s = okuyucu.satir(kaynak, kaynakAyi, no);
      if (!s || s->gun <= 0) continue;
      matrah += s->pek;
      calisilan += s->gun;
      if (topla) eksik += s->eksikGun;
      else if (eksik == 0) eksik = s->eksikGun;
    }
    // Days worked and missing days of several rows: together at most SGK's 30.
    Module_EkDers::OtuzGunleSinirla(calisilan, eksik);
    if (eksik <= 0 || eksik >= 30 || calisilan <= 0) continue;
    // The daily premium earnings: the base over the days worked of the same rows.
    const Para gunluk = matrah.divRate(calisilan).roundHalfAwayFromZero(2);
    const QString ad = NullToTrimmedString(c, 1), soyad = NullToTrimmedString(c, 2);
    QString satir[kSutunSayisi] = {NullToTrimmedString(c, 4),
                                   ad + u' ' + soyad,
                                   QStringLiteral("1"),
                                   Bildirge::tutarMetni(gunluk),
                                   QString::number(eksik),
                                   QString(),
                                   QString(),
                                   NullToTrimmedString(c, 5),
                                   soyad + u' ' + ad,
                                   NullToTrimmedString(c, 6),
                                   QString::number(no)};
    g.takeTexts(g.appendRow(), 1, satir);
  }
}

Isyeri IsyeriBilgileriOku(const Donem& donem) {
  Isyeri i;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No, Sb_VergiSicilNo, Sb_Adres, Sb_Adres2, Sb_Kurum_Ilce, Sb_Kurum_Il, "
                     "Sb_PostaKodu FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"),
      {donem.Ay});
  if (!c.next()) return i;
  i.var = true;
  // The employer number stays text: its leading zeros are printed.
  i.sicilNo = NullToTrimmedString(c, 0);
  i.vergiNo = NullToTrimmedString(c, 1);
  i.adres1 = NullToTrimmedString(c, 2);
  i.adres2 = NullToTrimmedString(c, 3);
  i.ilce = NullToTrimmedString(c, 4);
  i.il = NullToTrimmedString(c, 5);
  i.postaKodu = NullToTrimmedString(c, 6);
  return i;
}

}  // namespace EksikGun

// ---- the printed form -----------------------------------------------------------------------

namespace {

constexpr rpt::Twips kFormGenisligi = 10506;  // A4 portrait inside the margins 700, 700
constexpr rpt::Twips kKutu = 420;
// A row holds a name of 31 capitals, or a reason, on two lines at its 8 points; fifteen such rows
// fill the page between its header and its footer.
constexpr rpt::Twips kFormSatiri = 390;
const QString kFormGrupAlani = QStringLiteral("GROUP");

struct FormKolonu {
  const char* alan;
  const char16_t* baslik;
  rpt::Twips x, w;
  rpt::HAlign hizalama;
};
const FormKolonu kFormKolonlari[] = {
    {"fldSiraNo", u"Sr. No", 0, 600, rpt::HAlign::Center},
    {"fldSigortaSicilNo", u"Sosyal Güv.No (T.C.Kimlik No)", 600, 1700, rpt::HAlign::Left},
    {"fldAdSoyad", u"Adı Soyadı", 2300, 2300, rpt::HAlign::Left},
    {"fldPEsGunKazanci", u"Prime Esas Günlük Kazancı", 4600, 1300, rpt::HAlign::Right},
    {"fldEBilGunS", u"Eksik Bildirilen Gün Sayısı", 5900, 1000, rpt::HAlign::Right},
    {"fldEksikBildirmeNedeni", u"Eksik Bildirilme Nedeni", 6900, 2400, rpt::HAlign::Left},
    {"fldDegerlendirmeSonucu", u"Değerlendirme Sonucu", 9300, kFormGenisligi - 9300, rpt::HAlign::Left},
};

}  // namespace

ArEksikGunBildirimFormu::ArEksikGunBildirimFormu(const mvx::grid::Sheet& izgara, EksikGun::FormBilgisi bilgi,
                                                 QObject* parent)
    : rpt::Report(QStringLiteral("ArEksikGunBildirimFormu"), parent), izgara_(izgara), bilgi_(std::move(bilgi)) {
  title = QStringLiteral("Sigortalıların Eksik Gün Bildirim Formu");
  const rpt::TextStyle kucuk{.size = 7};
  const rpt::TextStyle kucukOrta{.size = 7, .hAlign = rpt::HAlign::Center, .wordWrap = true};
  const rpt::TextStyle kutu{.size = 10, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true};
  const rpt::TextStyle deger{.size = 9};

  rpt::Section& ust = pageHeader();
  ust.height = 5050;
  ust.addLabel(QStringLiteral("lblKurum"), {0, 0, 7600, 300}, QStringLiteral("SOSYAL GÜVENLİK KURUMU"),
               {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
  ust.addLabel(QStringLiteral("lblBaslik"), {0, 300, 7600, 330}, QStringLiteral("SİGORTALILARIN EKSİK GÜN BİLDİRİM FORMU"),
               {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
  // The document's month and page, top right.
  ust.addLabel(QStringLiteral("lblBelgenin"), {7800, 0, 2706, 250}, QStringLiteral("BELGENİN"),
               {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addLabel(QStringLiteral("lblAitOldugu"), {7800, 250, 2706, 250}, QStringLiteral("Ait Olduğu"),
               {.size = 8, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addLabel(QStringLiteral("lblAy"), {7800, 500, 1353, 230}, QStringLiteral("Ay"), {.size = 7, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addLabel(QStringLiteral("lblYil"), {9153, 500, 1353, 230}, QStringLiteral("Yıl"), {.size = 7, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addText(QStringLiteral("fldAy"), {7800, 730, 1353, 300}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addText(QStringLiteral("fldYil"), {9153, 730, 1353, 300}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
  ust.addLabel(QStringLiteral("lblSayfaNo"), {7800, 1030, 1353, 300}, QStringLiteral("Sayfa No"),
               {.size = 8, .hAlign = rpt::HAlign::Center, .framed = true});
  rpt::Control& sayfa = ust.addText(QStringLiteral("fldSayfa"), {9153, 1030, 1353, 300},
                                    {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
  sayfa.summaryType = rpt::SummaryType::PageNumber;

  ust.addLabel(QStringLiteral("lblIsyeri"), {0, 750, 7600, 250},
               QStringLiteral("İşverenin, Alt işverenin veya geçici iş ilişkisi kurulan işverenin Adı Soyadı / Ünvanı"), kucuk);
  ust.addText(QStringLiteral("fldIsyeri"), {0, 1000, 7600, 330}, {.size = 10, .bold = true, .framed = true});

  // The workplace registry number, one character a box, with its parts named above.
  struct Parca {
    const char16_t* ad;
    int ilk, son;
  };
  const Parca parcalar[] = {{u"İŞ KOLU KODU", 2, 5},        {u"ÜNİTE KODU", 6, 9},   {u"İŞYERİ SIRA NUMARASI", 10, 16},
                            {u"İL KODU", 17, 19},           {u"İLÇE KODU", 20, 21},  {u"KONTROL NO", 22, 23},
                            {u"Alt İşv. Kodu", 24, 24}};
  const rpt::Twips sicilY = 1900;
  for (const Parca& p : parcalar)
    ust.addLabel(QStringLiteral("lblSicil%1").arg(p.ilk),
                 {(p.ilk - 1) * kKutu, sicilY - 450, (p.son - p.ilk + 1) * kKutu, p.ilk == 6 ? 220 : 450},
                 QString::fromUtf16(p.ad), kucukOrta);
  ust.addLabel(QStringLiteral("lblYeni"), {5 * kKutu, sicilY - 230, 2 * kKutu, 230}, QStringLiteral("YENİ"), kucukOrta);
  ust.addLabel(QStringLiteral("lblEski"), {7 * kKutu, sicilY - 230, 2 * kKutu, 230}, QStringLiteral("ESKİ"), kucukOrta);
  for (int i = 1; i <= 24; ++i) ust.addText(QStringLiteral("Field%1").arg(i), {(i - 1) * kKutu, sicilY, kKutu, 380}, kutu);

  // The employer number.
  const rpt::Twips isverenY = 2700;
  ust.addLabel(QStringLiteral("lblIsverenNo"), {0, isverenY - 450, 11 * kKutu, 220}, QStringLiteral("İŞVEREN NUMARASI"),
               {.size = 7, .bold = true, .hAlign = rpt::HAlign::Center});
  ust.addLabel(QStringLiteral("lblIsverenNoAciklama"), {0, isverenY - 230, 11 * kKutu + 2000, 230},
               QStringLiteral("(Gerçek Kişi için T.C.Kimlik No / Tüzel Kişiler için Vergi Kimlik No"), kucuk);
  for (int i = 0; i < 11; ++i)
    ust.addText(QStringLiteral("Field%1").arg(136 + i), {i * kKutu, isverenY, kKutu, 380}, kutu);

  // The address.
  const rpt::Twips adresY = 3200;
  ust.addLabel(QStringLiteral("lblAdres"), {0, adresY, 1000, 260}, QStringLiteral("Adresi :"), {.size = 8, .bold = true});
  ust.addText(QStringLiteral("fldAdres1"), {1000, adresY, kFormGenisligi - 1000, 260}, deger);
  ust.addText(QStringLiteral("fldAdres2"), {1000, adresY + 260, kFormGenisligi - 1000, 260}, deger);
  const struct {
    const char* etiket;
    const char16_t* metin;
    const char* alan;
    rpt::Twips x;
  } adresAlanlari[] = {{"lblSemt", u"Semt :", "fldSemt", 0},
                       {"lblIlce", u"İlçe :", "fldIlce", 2650},
                       {"lblSehir", u"Şehir :", "fldSehir", 5300},
                       {"lblPKodu", u"P.Kodu :", "fldPKodu", 7950}};
  for (const auto& a : adresAlanlari) {
    ust.addLabel(QString::fromLatin1(a.etiket), {a.x, adresY + 560, 800, 260}, QString::fromUtf16(a.metin),
                 {.size = 8, .bold = true});
    ust.addText(QString::fromLatin1(a.alan), {a.x + 800, adresY + 560, 1800, 260}, deger);
  }

  // Column captions.
  const rpt::Twips kolonY = 4350;
  ust.addLabel(QStringLiteral("lblSigortalinin"), {0, kolonY - 250, 4600, 250}, QStringLiteral("Sigortalının"),
               {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
  for (const FormKolonu& k : kFormKolonlari)
    ust.addLabel(QStringLiteral("lbl_%1").arg(QLatin1String(k.alan)), {k.x, kolonY, k.w, 650}, QString::fromUtf16(k.baslik),
                 {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true});

  // One group of fifteen rows a page.
  fields().add(kFormGrupAlani);
  auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.dataField = kFormGrupAlani;
  gh.height = 0;
  gh.newPage = rpt::NewPage::Before;
  gf.height = kFormSatiri;
  gf.addLabel(QStringLiteral("lblToplam"), {2300, 0, 2300, kFormSatiri}, QStringLiteral("SAYFA TOPLAMI"),
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Right, .framed = true});
  gf.addText(QStringLiteral("fldToplam"), {4600, 0, 1300, kFormSatiri},
             {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Right, .framed = true});

  rpt::Section& d = detail();
  d.height = kFormSatiri;
  for (const FormKolonu& k : kFormKolonlari)
    d.addText(QString::fromLatin1(k.alan), {k.x, 0, k.w, kFormSatiri}, {.size = 8, .hAlign = k.hizalama, .framed = true});

  // The declaration, signatures and the unit's receipt.
  rpt::Section& alt = pageFooter();
  alt.height = 4300;
  alt.addText(QStringLiteral("Field39"), {0, 150, 500, 260}, {.size = 8, .hAlign = rpt::HAlign::Center});
  alt.addLabel(QStringLiteral("lblBeyan"), {500, 150, kFormGenisligi - 500, 260},
               QStringLiteral("sayfadan ibaret bu belgede yazılı bilgilerin işyeri defter ve kayıtlarına uygun olduğunu "
                              "beyan ve kabul ederiz."),
               {.size = 8});
  alt.addLabel(QStringLiteral("lblBeyanBaslik"), {0, 0, kFormGenisligi / 2, 150}, QString(), kucuk);
  alt.addLabel(QStringLiteral("lblTaahhut"), {0, 450, kFormGenisligi / 2 - 100, 260},
               QStringLiteral("B E Y A N   V E   T A A H H Ü T L E R"), {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center});
  alt.addText(QStringLiteral("fldTarih"), {0, 750, kFormGenisligi / 2 - 100, 260}, {.size = 9, .hAlign = rpt::HAlign::Center});
  alt.addLabel(QStringLiteral("lblIsverenImza"), {0, 1050, kFormGenisligi / 2 - 100, 700},
               QStringLiteral("İŞVERENİN-ALT İŞVERENİN-GEÇİCİ İŞ İLİŞKİSİ KURULAN İŞVERENİN ADI-SOYADI MÜHÜR veya KAŞESİ"),
               {.size = 7, .hAlign = rpt::HAlign::Center, .wordWrap = true});
  alt.addLabel(QStringLiteral("lblMusavirImza"), {0, 1850, kFormGenisligi / 2 - 100, 500},
               QStringLiteral("SERBEST MUHASEBECİ MALİ MÜŞAVİR ADI-SOAYADI MÜHÜR veya KAŞESİ"),
               {.size = 7, .hAlign = rpt::HAlign::Center, .wordWrap = true});
  alt.addBox(QStringLiteral("boxBeyan"), {0, 400, kFormGenisligi / 2 - 100, 2600});
  const rpt::Twips sx = kFormGenisligi / 2 + 100, sw = kFormGenisligi - sx;
  alt.addBox(QStringLiteral("boxUnite"), {sx, 400, sw, 3800});
  alt.addLabel(QStringLiteral("lblUnite"), {sx, 450, sw, 260},
               QStringLiteral("B E L G E N İ N   Ü N İ T E   K A Y I T   İ Ş L E M L E R İ"),
               {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center});
  alt.addLabel(QStringLiteral("lblAlindigi"), {sx + 100, 800, sw / 2 - 100, 250}, QStringLiteral("Belgenin Alındığı"),
               {.size = 8, .bold = true});
  alt.addLabel(QStringLiteral("lblTeslimAlan"), {sx + sw / 2, 800, sw / 2 - 100, 250}, QStringLiteral("Teslim Alanın"),
               {.size = 8, .bold = true});
  alt.addLabel(QStringLiteral("lblTarihA"), {sx + 100, 1100, sw / 2 - 100, 250}, QStringLiteral("Tarih :"), {.size = 8});
  alt.addLabel(QStringLiteral("lblSayi"), {sx + 100, 1400, sw / 2 - 100, 250}, QStringLiteral("Sayı  :"), {.size = 8});
  alt.addLabel(QStringLiteral("lblNoktali"), {sx + 100, 1700, sw / 2 - 100, 250}, QStringLiteral("..../..../20...."), {.size = 8});
  alt.addLabel(QStringLiteral("lblTeslimAd"), {sx + sw / 2, 1100, sw / 2 - 100, 250}, QStringLiteral("Adı ve Soyadı :"),
               {.size = 8});
  alt.addLabel(QStringLiteral("lblTeslimGorev"), {sx + sw / 2, 1400, sw / 2 - 100, 250}, QStringLiteral("Görevi :"), {.size = 8});
  alt.addLabel(QStringLiteral("lblTeslimImza"), {sx + sw / 2, 1700, sw / 2 - 100, 250}, QStringLiteral("İmzası :"), {.size = 8});
  alt.addText(QStringLiteral("Field127"), {sx + 100, 2200, 600, 250}, {.size = 8});
  alt.addLabel(QStringLiteral("lblAlindi"), {sx + 100, 2200, sw - 200, 1200},
               QStringLiteral("...... sayfadan ibaret, iki nüsha düzenlenmiş olan bu formun birinci nüshası, ünitemizce "
                              "alıkonulmuş, ikinci nüshası onaylanarak işverene iade edilmiştir."),
               {.size = 7.5, .wordWrap = true});
  for (const char* serbest : {"Field134", "Field135", "Field147"})
    alt.addText(QString::fromLatin1(serbest), {sx + 100, 3500, 600, 250}, {.size = 8});

  setDataMode(rpt::DataMode::Unbound);
}

void ArEksikGunBildirimFormu::reportStart() {
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {700, 700, 700, 500};
  const QString sicil = bilgi_.isyeri.sicilNo;
  for (int i = 1; i <= 23; ++i) ctl(QStringLiteral("Field%1").arg(i)).text = i <= sicil.size() ? QString(sicil[i - 1]) : QString();
  const QString vergi = bilgi_.isyeri.vergiNo.left(11);
  for (int i = 0; i < 11; ++i) ctl(QStringLiteral("Field%1").arg(136 + i)).text = i < vergi.size() ? QString(vergi[i]) : QString();
  ctl(QStringLiteral("fldYil")).text = QString::number(bilgi_.yil);
  ctl(QStringLiteral("fldAy")).text = Module_Ortak::AyAdiGetir(bilgi_.ay);
  ctl(QStringLiteral("fldIsyeri")).text = bilgi_.isyeriAdi;
  ctl(QStringLiteral("fldTarih")).text = bilgi_.tarih;
  if (bilgi_.isyeri.var) {
    ctl(QStringLiteral("fldAdres1")).text = bilgi_.isyeri.adres1;
    ctl(QStringLiteral("fldAdres2")).text = bilgi_.isyeri.adres2;
    ctl(QStringLiteral("fldSemt")).text = QString();
    ctl(QStringLiteral("fldIlce")).text = bilgi_.isyeri.ilce;
    ctl(QStringLiteral("fldSehir")).text = bilgi_.isyeri.il;
    ctl(QStringLiteral("fldPKodu")).text = bilgi_.isyeri.postaKodu;
  }
  satir_ = basilan_ = grup_ = 0;
  toplam_ = Para();
  ctl(QStringLiteral("fldToplam")).text = QStringLiteral("0");
}

void ArEksikGunBildirimFormu::fetchData(bool& eof) {
  using namespace EksikGun;
  rpt::Control& toplam = ctl(QStringLiteral("fldToplam"));
  const int oncekiGrup = grup_;
  for (;;) {
    ++satir_;
    if (satir_ % kGrupSatiri == 1) ++grup_;
    fields()[kFormGrupAlani].value = grup_;
    if (satir_ > izgara_.maxRows()) {
      eof = true;
      toplam.text = MGenel::FormatAmount(QVariant::fromValue(toplam_));
      return;
    }
    if (izgara_.text(satir_, Sutun::Sec).trimmed() != u"1") continue;
    ++basilan_;
    ctl(QStringLiteral("fldSiraNo")).text = QString::number(basilan_);
    ctl(QStringLiteral("fldSigortaSicilNo")).text = izgara_.text(satir_, Sutun::SicilNo);
    ctl(QStringLiteral("fldAdSoyad")).text = izgara_.text(satir_, Sutun::AdSoyad);
    ctl(QStringLiteral("fldPEsGunKazanci")).text = izgara_.text(satir_, Sutun::GunlukKazanc);
    ctl(QStringLiteral("fldEBilGunS")).text = izgara_.text(satir_, Sutun::EksikGun);
    ctl(QStringLiteral("fldEksikBildirmeNedeni")).text = izgara_.text(satir_, Sutun::Neden);
    ctl(QStringLiteral("fldDegerlendirmeSonucu")).text = izgara_.text(satir_, Sutun::Sonuc);
    // The footer of the group before this row prints after this fetch: it shows the sum so far.
    if (grup_ != oncekiGrup && basilan_ > 1) toplam.text = MGenel::FormatAmount(QVariant::fromValue(toplam_));
    toplam_ += MGenel::NullToCurrency(izgara_.text(satir_, Sutun::GunlukKazanc));
    if (grup_ == oncekiGrup || basilan_ == 1) toplam.text = MGenel::FormatAmount(QVariant::fromValue(toplam_));
    return;
  }
}

void ArEksikGunBildirimFormu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArEksikGunBildirimFormu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("SSKli_Personel_Bilgi_Formu"));
}

void ArEksikGunBildirimFormu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

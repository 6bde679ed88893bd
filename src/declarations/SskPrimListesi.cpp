#include "declarations/SskPrimListesi.h"

#include <algorithm>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/OdenenOranlar.h"
#include "common/Okuyucular.h"
#include "declarations/OdemeKaynaklari.h"
#include "engine/PersonelTurleri.h"
#include "reporting/Active_Report_Ayar.h"

namespace SskPrim {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

struct Toplam {
  qint64 gun = 0;
  Para matrah, yaslilikKurum, saglikKurum, kisaVadeli, yaslilikKisi, saglikKisi, issizlikKurum, issizlikKisi;
};

// A premium value as the list adds it: rounded to two decimals first.
Para prim(const mvx::db::Cursor& c, const char* ad) {
  const int i = c.columnIndex(QString::fromLatin1(ad));
  return i < 0 ? Para() : NullToCurrency(c.value(i)).roundHalfAwayFromZero(2);
}
Para deger(const mvx::db::Cursor& c, const char* ad) {
  const int i = c.columnIndex(QString::fromLatin1(ad));
  return i < 0 ? Para() : NullToCurrency(c.value(i));
}

enum class Kaynak { Maas, Kistel, EkDers, FazlaMesai };

// KaynakTutarlariniEkle: one source's row of the person added to the sums.
void KaynakTutarlariniEkle(const mvx::db::Database& db, Kaynak k, int ay, qint32 no, bool ekDersGunKurali, Toplam& t) {
  static const char* const tablolar[] = {"Personel_Aylik_Hesap", "Personel_Kistel", "Ekders_Hesaplari",
                                         "Personel_FazlaMesai"};
  const QString anahtar = k == Kaynak::FazlaMesai ? QStringLiteral("Per_No") : QStringLiteral("Per_Sira_No");
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ? AND %2 = ? LIMIT 1")
                                   .arg(QLatin1String(tablolar[int(k)]), anahtar),
                               {ay, no});
  if (!c.next()) return;
  switch (k) {
    case Kaynak::Maas:
    case Kaynak::Kistel:
      t.gun += deger(c, "Per_SskGun").toLongBankers();
      t.matrah += deger(c, "Per_Emekli_Matrah");
      t.yaslilikKurum += prim(c, "Per_EmekliKesenekDevlet") + prim(c, "Per_YaslilikPrimiDevlet");
      t.saglikKurum += prim(c, "Per_SaglikPrimiDevlet");
      t.kisaVadeli += prim(c, "Per_KisaVadeliDevlet");
      t.yaslilikKisi += prim(c, "Per_EmekliKesenekPersonel") + prim(c, "Per_YaslilikPrimiKisi");
      t.saglikKisi += prim(c, "Per_SaglikPrimiKisi");
      t.issizlikKurum += prim(c, "Per_TazminatDevlet");
      t.issizlikKisi += prim(c, "Per_TazminatPersonel");
      break;
    case Kaynak::EkDers:
      if (t.gun == 0 || ekDersGunKurali) t.gun += deger(c, "SGK_Gunu").toLongBankers();
      t.matrah += deger(c, "SGK_Matrahi");
      t.yaslilikKurum += prim(c, "SGK_YaslilikPrimiDevlet");
      t.saglikKurum += prim(c, "SGK_SaglikPrimiDevlet");
      t.kisaVadeli += prim(c, "SGK_KisaVadeliDevlet");
      t.yaslilikKisi += prim(c, "SGK_YaslilikPrimiKisi");
      t.saglikKisi += prim(c, "SGK_SaglikPrimiKisi");
      t.issizlikKurum += prim(c, "SGK_IssizlikDevlet");
      t.issizlikKisi += prim(c, "SGK_IssizlikKisi");
      break;
    case Kaynak::FazlaMesai:
      t.matrah += deger(c, "toplamUcret");
      t.yaslilikKurum += prim(c, "YaslilikPrimiDevlet");
      t.saglikKurum += prim(c, "SaglikPrimiDevlet");
      t.kisaVadeli += prim(c, "KisaVadeliDevlet");
      t.yaslilikKisi += prim(c, "YaslilikPrimiKisi");
      t.saglikKisi += prim(c, "SaglikPrimiKisi");
      break;
  }
}

QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

}  // namespace

const QStringList& TurSecenekleri() {
  static const QStringList l{QStringLiteral("Tüm SSK'lılar"),  QStringLiteral("Normal SSK'lılar"),
                             QStringLiteral("Emekli SSK'lılar"), QStringLiteral("Sözleşmeli'ler"),
                             QStringLiteral("657-4/B"),          QStringLiteral("İşkur Geçici Personel")};
  return l;
}

QList<int> TurKodlari(int secenek) {
  switch (secenek) {
    case 1: return {2, 5, 9};
    case 2: return {3, 6};
    case 3: return {7};
    case 4: return {10};
    case 5: return {11};
    default: return {2, 3, 5, 6, 7, 9, 10, 11};
  }
}

void IzgarayiHazirla(mvx::grid::Sheet& g) {
  mvx::grid::Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  g.setMaxCols(kSutunSayisi);
  static const char16_t* const basliklar[kSutunSayisi] = {
      u"No", u"Adı Soyadı", u"TC KimlikNo", u"Seç", u"SSK Gün", u"SSK Matrahı", u"Yaşlılık Malül Kurum", u"Sağlık Kurum",
      u"Kısa Vadeli Sig.Kol", u"Kurum Toplam", u"Yaşlılık Malül Kişi", u"Sağlık Kişi", u"Kişi Toplam", u"SGK Toplam",
      u"İşsiz Kurum", u"İşsiz Kişi", u"İşsizlik Toplam"};
  for (int c = 1; c <= kSutunSayisi; ++c) g.setText(0, c, QString::fromUtf16(basliklar[c - 1]));
  g.setFormat(CellRange::all(), CellFormat::staticText());
  g.setFormat(CellRange::column(4), CellFormat::check());
  g.setFormat(CellRange::columns(5, kSutunSayisi), CellFormat::staticText().aligned(Qt::AlignRight));
}

void PersonelListele(const Donem& donem, const Secim& s, mvx::grid::Sheet& g) {
  IzgarayiHazirla(g);
  mvx::grid::Sheet::UpdateBatch toplu(g);
  const int ay = donem.Ay;
  const bool ekDersGunKurali = (ay == 1 || ay == 7) && !s.maas;
  const bool ayriAyri = Bildirge::KaynakOkuyucu(donem.BordroDb).ekDersAyriAyri(ay) == 1;
  QStringList turler;
  for (int t : TurKodlari(s.tur)) turler << QString::number(t);
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel WHERE Per_Ay = ? AND "
                     "Per_Ucretli IN (%1) ORDER BY Per_Sira_No")
          .arg(turler.join(u',')),
      {ay});
  while (c.next()) {
    const qint32 no = qint32(NullToCurrency(c, 0).toLongBankers());
    Toplam t;
    if (s.maas) KaynakTutarlariniEkle(donem.BordroDb, Kaynak::Maas, ay, no, ekDersGunKurali, t);
    if (s.kistel) KaynakTutarlariniEkle(donem.BordroDb, Kaynak::Kistel, ay, no, ekDersGunKurali, t);
    if (s.ekDers) {
      KaynakTutarlariniEkle(donem.BordroDb, Kaynak::EkDers, ay, no, ekDersGunKurali, t);
      if (ayriAyri && (ay == 1 || ay == 7))
        KaynakTutarlariniEkle(donem.BordroDb, Kaynak::EkDers, ay == 1 ? 99 : 98, no, ekDersGunKurali, t);
    }
    if (s.fazlaMesai) KaynakTutarlariniEkle(donem.BordroDb, Kaynak::FazlaMesai, ay, no, ekDersGunKurali, t);
    if (s.fark)
      for (int f : s.farkNolari) KaynakTutarlariniEkle(donem.BordroDb, Kaynak::Maas, 12 + f, no, ekDersGunKurali, t);
    if (t.matrah <= Para()) continue;
    t.gun = std::min<qint64>(t.gun, 30);  // a month's premium days, over every source: at most SGK's 30
    const Para kurum = t.yaslilikKurum + t.saglikKurum + t.kisaVadeli, kisi = t.yaslilikKisi + t.saglikKisi;
    QString satir[kSutunSayisi] = {QString::number(no),
                                   NullToTrimmedString(c, 1) + u' ' + NullToTrimmedString(c, 2),
                                   NullToTrimmedString(c, 3),
                                   QStringLiteral("1"),
                                   t.gun == 0 ? QString() : QString::number(t.gun),
                                   tutar(t.matrah),
                                   tutar(t.yaslilikKurum),
                                   tutar(t.saglikKurum),
                                   tutar(t.kisaVadeli),
                                   tutar(kurum),
                                   tutar(t.yaslilikKisi),
                                   tutar(t.saglikKisi),
                                   tutar(kisi),
                                   tutar(kurum + kisi),
                                   tutar(t.issizlikKurum),
                                   tutar(t.issizlikKisi),
                                   tutar(t.issizlikKurum + t.issizlikKisi)};
    g.takeTexts(g.appendRow(), 1, satir);
  }
}

QList<Odenen::OdenenSatirlar> OdenenSatirlar(const Donem& donem, const Secim& s, const QList<int>& kisiler) {
  const int ay = donem.Ay;
  const QString no = QStringLiteral("Per_Sira_No");
  QList<Odenen::OdenenSatirlar> l;
  if (s.maas) l.append({QStringLiteral("Personel_Aylik_Hesap"), no, QStringLiteral("Per_Emekli_Matrah"), {ay}, kisiler});
  if (s.kistel) l.append({QStringLiteral("Personel_Kistel"), no, QStringLiteral("Per_Emekli_Matrah"), {ay}, kisiler});
  if (s.ekDers) {
    QList<int> aylar{ay};
    if ((ay == 1 || ay == 7) && Bildirge::KaynakOkuyucu(donem.BordroDb).ekDersAyriAyri(ay) == 1)
      aylar << (ay == 1 ? 99 : 98);
    l.append({QStringLiteral("Ekders_Hesaplari"), no, QStringLiteral("SGK_Matrahi"), aylar, kisiler});
  }
  if (s.fazlaMesai)
    l.append({QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_No"), QStringLiteral("toplamUcret"), {ay}, kisiler});
  if (s.fark) {
    QList<int> aylar;
    for (int f : s.farkNolari) aylar << 12 + f;
    l.append({QStringLiteral("Personel_Aylik_Hesap"), no, QStringLiteral("Per_Emekli_Matrah"), aylar, kisiler});
  }
  return l;
}

QString DonemMetni(int ay, int yil, bool oncekiAy) {
  if (oncekiAy) {
    if (ay == 1) {
      ay = 12;
      --yil;
    } else {
      --ay;
    }
  }
  return Module_Ortak::AyAdiGetir(ay) + u'/' + QString::number(yil);
}

}  // namespace SskPrim

// ---- the printed list -----------------------------------------------------------------------

namespace {

constexpr rpt::Twips kPrimListesiGenisligi = 16438;  // A4 landscape less the margins 400 and 0
constexpr rpt::Twips kPrimListesiSatiri = 255;
const QString kPrimListesiGrupAlani = QStringLiteral("GROUP");

struct PrimListesiKolonu {
  const char16_t* baslik;
  const char* alan;
  const char* toplam;  // the group footer's total, nullptr for none
  rpt::Twips x, w;
};
// The name's column holds a name of 31 capitals on one line at 6 points; the figures from
// kPrimListesiRakamlari on are set right.
constexpr rpt::Twips kPrimListesiRakamlari = 4600;
const PrimListesiKolonu kPrimListesiKolonlari[] = {
    {u"Sıra No", "TxtSira", nullptr, 0, 550},
    {u"TC Kimlik No", "txtVergiNo", nullptr, 550, 1100},
    {u"Üyenin Adı ve Soyadı", "TxtUyeAdiSoyadi", nullptr, 1650, 2950},
    {u"SGK Gün", "txtSSKGunu", "txtTSSKGunu", kPrimListesiRakamlari, 650},
    {u"Prime Esas Kazanç", "txtEmekliMatrah", "txtTEmekliMatrah", 5250, 1050},
    {u"Yaşlılık Kurum", "txtYaslilikKurum", "txtYaslilikKurumT", 6300, 900},
    {u"Sağlık Kurum", "txtSaglikKurum", "txtSaglikKurumT", 7200, 900},
    {u"Kısa Vadeli", "txtKisaVadeli", "txtKisaVadeliT", 8100, 900},
    {u"Kurum Toplam", "txtKurumToplami", "txtKurumToplamiT", 9000, 1000},
    {u"Yaşlılık Kişi", "txtYaslilikKisi", "txtYaslilikKisiT", 10000, 900},
    {u"Sağlık Kişi", "txtSaglikKisi", "txtSaglikKisiT", 10900, 900},
    {u"Kişi Toplam", "txtKisiToplami", "txtKisiToplamiT", 11800, 1000},
    {u"SGK Toplam", "txtSGKToplami", "txtSGKToplamiT", 12800, 1050},
    {u"İşsizlik Kurum", "txtIssizlikKurum", "txtIssizlikKurumT", 13850, 850},
    {u"İşsizlik Kişi", "txtIssizlikKisi", "txtIssizlikKisiT", 14700, 850},
    {u"İşsizlik Toplam", "txtIssizlikToplami", "txtIssizlikToplamiT", 15550, kPrimListesiGenisligi - 15550},
};

QString tutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

// The document kind of the retired staff: the social-security support premium.
constexpr int kEmekliBelgesi = 2;

}  // namespace

ArSskPrimListesi::ArSskPrimListesi(const mvx::grid::Sheet& izgara, const Donem& donem, SskPrim::ListeBilgisi bilgi,
                                   QObject* parent)
    : rpt::Report(QStringLiteral("ArSskPrimListesi"), parent), izgara_(izgara), donem_(donem), bilgi_(std::move(bilgi)) {
  title = QStringLiteral("SGK Prim Listesi");
  rpt::Section& ust = pageHeader();
  ust.height = 1500;
  ust.addLabel(QStringLiteral("lblBaslik"), {0, 0, kPrimListesiGenisligi, 330}, QStringLiteral("SGK PRİM LİSTESİ"),
               {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
  const rpt::TextStyle etiket{.size = 9, .bold = true};
  ust.addLabel(QStringLiteral("lblKurum"), {0, 400, 2300, 250}, QStringLiteral("Kurum Adı................. :"), etiket);
  ust.addText(QStringLiteral("TxtDai"), {2300, 400, 7000, 250}, {.size = 9});
  ust.addLabel(QStringLiteral("lblSicil"), {0, 650, 2300, 250}, QStringLiteral("İşyeri Sigorta Sicil No :"), etiket);
  ust.addText(QStringLiteral("TxtKurumSskNo"), {2300, 650, 4000, 250}, {.size = 9});
  ust.addLabel(QStringLiteral("lblDonem"), {kPrimListesiGenisligi - 3000, 650, 900, 250}, QStringLiteral("Dönemi :"), etiket);
  ust.addText(QStringLiteral("TxtTarih"), {kPrimListesiGenisligi - 2100, 650, 2100, 250}, {.size = 9, .bold = true});
  for (const PrimListesiKolonu& k : kPrimListesiKolonlari)
    ust.addLabel(QStringLiteral("lbl_%1").arg(QLatin1String(k.alan)), {k.x, 960, k.w, 500}, QString::fromUtf16(k.baslik),
                 {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true});

  fields().add(kPrimListesiGrupAlani);
  auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.dataField = kPrimListesiGrupAlani;
  gh.height = 0;
  gh.newPage = rpt::NewPage::Before;
  gf.height = 300;
  gf.addLabel(QStringLiteral("lblToplam"), {0, 0, kPrimListesiRakamlari, 300}, QStringLiteral("T O P L A M  :  "),
              {.size = 8, .bold = true, .hAlign = rpt::HAlign::Right, .framed = true});
  for (const PrimListesiKolonu& k : kPrimListesiKolonlari)
    if (k.toplam)
      gf.addText(QString::fromLatin1(k.toplam), {k.x, 0, k.w, 300},
                 {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Right, .framed = true});

  rpt::Section& d = detail();
  d.height = kPrimListesiSatiri;
  for (const PrimListesiKolonu& k : kPrimListesiKolonlari)
    d.addText(QString::fromLatin1(k.alan), {k.x, 0, k.w, kPrimListesiSatiri},
              {.size = 7.5, .hAlign = k.x >= kPrimListesiRakamlari || k.x == 0 ? rpt::HAlign::Right : rpt::HAlign::Left, .framed = true});
  // A contents entry per printed person, on the page the person is printed on.
  d.onAfterPrint = [this] { addTocEntry(ctl(QStringLiteral("TxtUyeAdiSoyadi")).text); };

  rpt::Section& alt = reportFooter();
  alt.height = 1500;
  alt.addText(QStringLiteral("TxtTarih2"), {0, 100, 2000, 250}, {.size = 9});
  // Why the premium totals are the premiums paid when the month works them out of the base: beside
  // the date, over the approval blocks; printed only then.
  alt.addText(QStringLiteral("TxtPrimAciklamasi"), {2300, 60, kPrimListesiGenisligi - 2300, 360},
              {.size = 7.5, .wordWrap = true});
  alt.onFormat = [this] {
    rpt::Control& c = ctl(QStringLiteral("TxtPrimAciklamasi"));
    c.text = primAciklamasi_;
    c.visible = !primAciklamasi_.isEmpty();
  };
  const char* const bloklar[4][3] = {{"LblMutemet", "TxtMutemetAdi", "TxtMutemetUnvani"},
                                     {"LblTahakkukMemuru", "TxtTahakkukMemuru", "TxtTahakkukUnvani"},
                                     {"fldOnay31", "fldOnay32", "fldOnay33"},
                                     {"fldOnay41", "fldOnay42", "fldOnay43"}};
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s)
      alt.addText(QString::fromLatin1(bloklar[b][s]), {b * (kPrimListesiGenisligi / 4), 450 + s * 280, kPrimListesiGenisligi / 4, 260},
                  {.size = 8.5, .bold = s == 0, .hAlign = rpt::HAlign::Center});
  setDataMode(rpt::DataMode::Unbound);
}

void ArSskPrimListesi::ReadStables() {
  try {
    ctl(QStringLiteral("TxtKurumSskNo")).text = MGenel::NullToTrimmedString(donem_.BordroDb.lookup(
        QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem_.Ay}));
    const char* const bloklar[4][3] = {{"LblMutemet", "TxtMutemetAdi", "TxtMutemetUnvani"},
                                       {"LblTahakkukMemuru", "TxtTahakkukMemuru", "TxtTahakkukUnvani"},
                                       {"fldOnay31", "fldOnay32", "fldOnay33"},
                                       {"fldOnay41", "fldOnay42", "fldOnay43"}};
    for (int b = 0; b < 4; ++b)
      for (int s = 0; s < 3; ++s) ctl(QString::fromLatin1(bloklar[b][s])).text = bilgi_.onaylar.OnayMetni(s + 1, b + 1);
    mvx::db::Cursor c = donem_.BordroDb.query(QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem_.Ay});
    yenidenHesapla_ = false;
    // The month's own rounding coefficient (1 when none is set).
    const QVariant katsayi = donem_.BordroDb.lookup(
        QStringLiteral("SELECT Sb_Sifirlama_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem_.Ay});
    yuvarlama_ = katsayi.isValid() ? long(MGenel::NullToCurrency(katsayi).toLongBankers()) : 1;
    if (yuvarlama_ == 0) yuvarlama_ = 1;
    primAciklamasi_.clear();
    if (c.next() && MGenel::NullToBoolean(c.value(QStringLiteral("Sb_SGKMatrahtanHesapla")))) {
      // The rates the printed persons' rows were paid by, never the month's rates as they stand.
      QList<int> kisiler;
      for (int r = 1; r <= izgara_.maxRows(); ++r)
        if (izgara_.text(r, 4) == u"1") kisiler << int(MGenel::NullToCurrency(izgara_.text(r, 1)).toLongBankers());
      Odenen::OdenenOranlar odenen;
      for (const Odenen::OdenenSatirlar& k : SskPrim::OdenenSatirlar(donem_, bilgi_.kaynaklar, kisiler))
        odenen.ekle(Odenen::OdenenOranlariOku(donem_.BordroDb, k));
      if (const std::optional<Odenen::PrimOranlari> o = odenen.oranlar()) {
        yenidenHesapla_ = true;
        oranlar_ = *o;
        for (mvx::db::Cursor k = donem_.BordroDb.query(
                 QStringLiteral("SELECT Per_Sira_No, Per_Ucretli FROM Personel_Genel WHERE Per_Ay = ?"), {donem_.Ay});
             k.next();)
          turler_.insert(qint32(MGenel::NullToCurrency(k, 0).toLongBankers()),
                         int(MGenel::NullToCurrency(k, 1).toLongBankers()));
      }
      primAciklamasi_ = odenen.aciklama();
    }
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasi(HataMetni(e), QStringLiteral("ArSskPrimListesi1:General(ReadStables)"));
  }
}

void ArSskPrimListesi::reportStart() {
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {400, 0, 200, 0};
  ctl(QStringLiteral("TxtTarih")).text = bilgi_.donem;
  ctl(QStringLiteral("TxtTarih2")).text = bilgi_.tarih.toString(QStringLiteral("dd.MM.yyyy"));
  ctl(QStringLiteral("TxtDai")).text = bilgi_.kurumAdi;
  gun_ = 0;
  for (Para& p : toplam_) p = Para();
  matrahNormal_ = matrahEmekli_ = matrahIssizlik_ = Para();
  turler_.clear();
  for (const PrimListesiKolonu& k : kPrimListesiKolonlari)
    if (k.toplam) ctl(QString::fromLatin1(k.toplam)).text = QStringLiteral("0");
  ReadStables();
  satir_ = listelenen_ = grup_ = 0;
}

void ArSskPrimListesi::fetchData(bool& eof) {
  do {
    ++satir_;
    if (satir_ > izgara_.maxRows()) {
      eof = true;
      toplamlariYaz();
      return;
    }
  } while (izgara_.text(satir_, 4) != u"1");
  ++listelenen_;
  if (listelenen_ % SskPrim::kGrupSatiri == 1) ++grup_;
  fields()[kPrimListesiGrupAlani].value = grup_;
  const auto h = [&](int c) { return izgara_.text(satir_, c).trimmed(); };
  ctl(QStringLiteral("TxtSira")).text = QString::number(listelenen_);
  ctl(QStringLiteral("TxtUyeAdiSoyadi")).text = h(2);
  ctl(QStringLiteral("txtVergiNo")).text = h(3);
  const qint64 gun = MGenel::NullToCurrency(h(5)).toLongBankers();
  ctl(QStringLiteral("txtSSKGunu")).text = gun == 0 ? QString() : QString::number(gun);
  for (int c = 6; c <= SskPrim::kSutunSayisi; ++c)
    ctl(QString::fromLatin1(kPrimListesiKolonlari[c - 2].alan)).text = tutarMetni(MGenel::NullToCurrency(h(c)));
  // The running totals. The footer of a group prints after the next group's first row is
  // fetched: that row is added only after the footer's texts are written.
  const bool yeniGrup = listelenen_ > 1 && listelenen_ % SskPrim::kGrupSatiri == 1;
  if (yeniGrup) toplamlariYaz();
  gun_ += gun;
  const int sutunlar[8] = {6, 7, 8, 9, 11, 12, 15, 16};
  for (int i = 0; i < 8; ++i) toplam_[i] += MGenel::NullToCurrency(h(sutunlar[i]));
  if (yenidenHesapla_) {
    // A person not in the month's personnel follows the month's rates.
    const int tur = turler_.value(qint32(MGenel::NullToCurrency(h(1)).toLongBankers()), -1);
    const Para matrah = MGenel::NullToCurrency(h(6));
    (Hesaplama::SgkBelgeTuru(tur) == kEmekliBelgesi ? matrahEmekli_ : matrahNormal_) += matrah;
    if (!Hesaplama::IssizlikPrimsizTur(tur)) matrahIssizlik_ += matrah;
  }
  if (!yeniGrup) toplamlariYaz();
}

void ArSskPrimListesi::toplamlariYaz() {
  Para t[8];
  for (int i = 0; i < 8; ++i) t[i] = toplam_[i];
  if (yenidenHesapla_) {
    // The premium totals worked out of the bases at the rates the rows were paid by: the staff paying
    // the full premiums at theirs (N), the retired staff at the support premium's (E), the
    // unemployment shares over the base of the kinds that pay them (U).
    const Odenen::PrimOranlari& o = oranlar_;
    const Para &N = matrahNormal_, &E = matrahEmekli_, &U = matrahIssizlik_;
    const auto prim = [&](std::initializer_list<Odenen::MatrahPayi> p) { return Odenen::MatrahtanPrim(p, yuvarlama_); };
    if (donem_.yil() < 2015) {
      t[1] = prim({{N, o.sskDevlet}, {E, o.emekliDevlet}});
      t[4] = prim({{N, o.sskKisi}, {E, o.emekliKisi}});
    } else {
      t[1] = prim({{N, o.yaslilikDevlet}, {E, o.emekliDevlet}});
      t[2] = prim({{N, o.saglikDevlet}});
      t[3] = prim({{N, o.kisaVadeliDevlet}, {E, o.kisaVadeliEmekli}});
      t[4] = prim({{N, o.yaslilikKisi}, {E, o.emekliKisi}});
      t[5] = prim({{N, o.saglikKisi}});
    }
    t[6] = prim({{U, o.issizlikDevlet}});
    t[7] = prim({{U, o.issizlikKisi}});
  }
  const Para kurum = t[1] + t[2] + t[3], kisi = t[4] + t[5];
  const auto yaz = [&](const char* ad, const Para& p) { ctl(QString::fromLatin1(ad)).text = tutarMetni(p); };
  ctl(QStringLiteral("txtTSSKGunu")).text = QString::number(gun_);
  yaz("txtTEmekliMatrah", t[0]);
  yaz("txtYaslilikKurumT", t[1]);
  yaz("txtSaglikKurumT", t[2]);
  yaz("txtKisaVadeliT", t[3]);
  yaz("txtYaslilikKisiT", t[4]);
  yaz("txtSaglikKisiT", t[5]);
  yaz("txtIssizlikKurumT", t[6]);
  yaz("txtIssizlikKisiT", t[7]);
  yaz("txtKurumToplamiT", kurum);
  yaz("txtKisiToplamiT", kisi);
  yaz("txtSGKToplamiT", kurum + kisi);
  yaz("txtIssizlikToplamiT", t[6] + t[7]);
}

void ArSskPrimListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArSskPrimListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("SSKPrimListesi"));
}

void ArSskPrimListesi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

#include "lists/CokSatirliBordro.h"

#include <algorithm>
#include <array>

#include "common/Okuyucular.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroRaporu.h"
#include "platform/report/Painter.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"

namespace Listeler {

namespace {

constexpr int kCizgi = 10;  // weight of the table's rules
constexpr double kEnKucukYazi = 6;  // a total may be set down to this size in its own box

// Whether a box of `genislik` holds a bold amount of `hane` digits before its decimals at `boy`
// points (with its thousands marks), or a count of `hane` digits, as the engine fits a number.
bool tutarSigar(int genislik, double boy, int hane, bool tutar = true) {
  QString metin = tutar ? QStringLiteral(",00") : QString();
  for (int i = 0; i < hane; ++i) {
    if (tutar && i > 0 && i % 3 == 0) metin.prepend(u'.');
    metin.prepend(u'0');
  }
  rpt::TextItem t;
  t.rect = {0, 0, genislik, 1000};
  t.text = metin;
  t.font = {.size = boy, .bold = true};
  t.hAlign = rpt::HAlign::Right;
  rpt::fitNumber(t);
  return t.fit == rpt::Fit::Whole;
}

}  // namespace

CokSatirliBordro::CokSatirliBordro(const QString& ad, const mvx::grid::Sheet& bilgi, QObject* parent)
    : ListeRaporu(ad, parent) {
  tabloyuOku(&bilgi, 0);
  Active_Report_Ayar::AR_SetupViewer(*this);
}

void CokSatirliBordro::a4Yatay() {
  page().paperSize = printer().paperSize = rpt::A4;
  page().orientation = printer().orientation = rpt::Orientation::Landscape;
  page().margins = {305, 305, 305, 305};
}

rpt::Control& CokSatirliBordro::etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin,
                                       double boy, bool kalin, rpt::HAlign hiza) {
  return s.addLabel(ad, r, metin, {.size = boy, .bold = kalin, .hAlign = hiza});
}

rpt::Control& CokSatirliBordro::kutu(rpt::Section& s, const QString& ad, const QRect& r, double boy, bool kalin,
                                     rpt::HAlign hiza) {
  return s.addText(ad, r, {.size = boy, .bold = kalin, .hAlign = hiza});
}

rpt::Control& CokSatirliBordro::cizgi(rpt::Section& s, int x1, int y1, int x2, int y2) {
  rpt::Control& c = s.addLine(QStringLiteral("cizgi%1").arg(++cizgiNo_), {x1, y1}, {x2, y2});
  c.lineWeight = kCizgi;
  return c;
}

void CokSatirliBordro::kolonlariKur(const QList<BordroKolonu>& kolonlar, const BordroGeometrisi& g,
                                    const QString& grupAlani, const QString& grupKutusu) {
  rpt::Section& ust = pageHeader();
  auto [grupBasi, grupSonu] = sayfaGrubuEkle(grupAlani);
  grupBasi.height = 0;
  rpt::Control& kutuGrup = grupBasi.addText(grupKutusu, {0, 0, 0, 0}, grupAlani);
  kutuGrup.visible = false;

  const int n = std::max(1, g.satirSayisi);
  const int sh = g.satirYuksekligi;
  const int th = g.toplamSatirYuksekligi > 0 ? g.toplamSatirYuksekligi : sh;
  detail().height = n * sh;

  x_.clear();
  genislikler_.clear();
  int sag = g.sol;
  for (const BordroKolonu& k : kolonlar) {
    x_.push_back(sag);
    genislikler_.push_back(k.genislik);
    sag += k.genislik;
  }
  sag_ = sag;
  const int baslikAlti = g.baslikUst + g.baslikYuksekligi;

  // Group headings over neighbouring columns.
  for (int i = 0; i < kolonlar.size();) {
    if (kolonlar[i].grup.isEmpty()) {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 < kolonlar.size() && kolonlar[j + 1].grup == kolonlar[i].grup) ++j;
    const int genislik = x_[size_t(j)] + genislikler_[size_t(j)] - x_[size_t(i)];
    rpt::Control& l = ust.addLabel(QStringLiteral("lblGrup%1").arg(i + 1), {x_[size_t(i)], g.baslikUst, genislik, g.grupYuksekligi},
                                   kolonlar[i].grup,
                                   {.size = g.baslikYazisi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true});
    MaasBordrosu::BordroRaporu::baslikSigdir(l);
    cizgi(ust, x_[size_t(i)], g.baslikUst + g.grupYuksekligi, x_[size_t(i)] + genislik, g.baslikUst + g.grupYuksekligi);
    i = j + 1;
  }

  // A cell's own lines: a column of fewer lines spreads them over the cell.
  auto kolonSatiri = [n](const BordroKolonu& k) { return k.satirSayisi > 0 ? k.satirSayisi : n; };
  auto tekAlan = [](const BordroKolonu& k) {
    return k.alanlar.size() == 1 && k.alanlar.front().satir == 0 && k.alanlar.front().parcalar == 1;
  };
  // The totals that need their neighbour's room (an amount without `toplamHanesi` digits, a count
  // without five), and the rows they may take: two in each line of the totals, a field of a column
  // of its own lines the rows its line covers, a field over the whole cell those of the first line.
  auto kaydirilir = [&](const BordroKolonu& k, const BordroAlani& a) {
    const bool tutar = a.toplam == BordroAlani::Toplam::Tutar || a.toplam == BordroAlani::Toplam::Duz;
    const bool sayi = a.toplam == BordroAlani::Toplam::Sayi;
    return g.toplamHanesi > 0 && (tutar || sayi) && a.parcalar == 1 && a.satirlar == 1 &&
           !tutarSigar(k.genislik, std::min(g.yazi, kEnKucukYazi), tutar ? g.toplamHanesi : 5, tutar);
  };
  auto adaySiralar = [&](const BordroKolonu& k, const BordroAlani& a) {
    const int kn = kolonSatiri(k);
    if (tekAlan(k)) return std::pair{0, 1};
    if (kn == n) return std::pair{2 * a.satir, 2 * a.satir + 1};
    return std::pair{2 * n * a.satir / kn, std::min(2 * n - 1, (2 * n * (a.satir + 1) + kn - 1) / kn - 1)};
  };
  std::vector<bool> ikiSira(size_t(n), false);
  for (const BordroKolonu& k : kolonlar)
    for (const BordroAlani& a : k.alanlar)
      if (kaydirilir(k, a))
        for (int r = adaySiralar(k, a).first; r <= adaySiralar(k, a).second; ++r) ikiSira[size_t(r / 2)] = true;
  const int sira = g.kaydirmaSatiri > 0 ? g.kaydirmaSatiri : rpt::lineHeight({.size = g.yazi, .bold = true});
  std::vector<int> satirY(size_t(n) + 1, 0);  // top of each line of the totals, then the bottom
  for (int s = 0; s < n; ++s) satirY[size_t(s) + 1] = satirY[size_t(s)] + (ikiSira[size_t(s)] ? std::max(th, 2 * sira) : th);
  const int bant = satirY[size_t(n)];
  std::vector<int> siraY(size_t(2 * n) + 1, bant);  // top of each row, then the bottom
  for (int s = 0; s < n; ++s) {
    siraY[size_t(2 * s)] = satirY[size_t(s)];
    siraY[size_t(2 * s) + 1] = satirY[size_t(s)] + (satirY[size_t(s) + 1] - satirY[size_t(s)]) / 2;
  }
  // Left to right, the right edge of what the totals took on each row: a staggered total reaches
  // left over the previous column as far as its row is free there.
  std::vector<int> dolu(size_t(2 * n), g.sol);
  struct Kutu {
    QRect r;
    int satir;
  };
  std::vector<Kutu> kutular;  // the staggered totals, by line

  int ilkToplam = -1;
  for (int i = 0; i < kolonlar.size(); ++i) {
    const BordroKolonu& k = kolonlar[i];
    const int x = x_[size_t(i)], w = k.genislik;
    const int ustY = k.grup.isEmpty() ? g.baslikUst : g.baslikUst + g.grupYuksekligi;
    const int kn = kolonSatiri(k);  // the column's own lines
    const int ksh = n * sh / kn;
    const int bh = (baslikAlti - ustY) / kn;
    // A cell of one field stands over the whole height; others take their line.
    const bool tek = tekAlan(k);
    std::vector<int> alinan;  // the rows this column's staggered totals took
    for (const BordroAlani& a : k.alanlar) {
      const int pw = w / std::max(1, a.parcalar);
      const int px = x + a.parca * pw;
      const int sn = std::max(1, a.satirlar);
      const QRect baslikKutusu = tek ? QRect(x, ustY, w, baslikAlti - ustY) : QRect(px, ustY + a.satir * bh, pw, sn * bh);
      const QString baslikAdi =
          !a.baslikAdi.isEmpty()
              ? a.baslikAdi
              : QStringLiteral("lbl") + a.ad.mid(a.ad.startsWith(QLatin1String("fld"), Qt::CaseInsensitive) ? 3 : 0);
      if (!a.baslik.isEmpty())
        MaasBordrosu::BordroRaporu::baslikSigdir(
            ust.addLabel(baslikAdi, baslikKutusu, a.baslik,
                         {.size = a.baslikYazisi > 0 ? a.baslikYazisi : g.baslikYazisi,
                          .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
      AlanDurumu d;
      d.alan = a;
      const QRect detayKutusu = tek ? QRect(x, 0, w, n * sh) : QRect(px, a.satir * ksh, pw, sn * ksh);
      const rpt::HAlign hiza = a.tur == BordroAlani::Tur::Metin                                   ? rpt::HAlign::Left
                               : a.tur == BordroAlani::Tur::Tutar || a.tur == BordroAlani::Tur::Duz ? rpt::HAlign::Right
                                                                                                   : rpt::HAlign::Center;
      d.detay = &detail().addText(a.ad, detayKutusu, {.size = g.yazi, .hAlign = hiza});
      if (a.toplam != BordroAlani::Toplam::Yok) {
        const QString toplamAdi = a.toplamAdi.isEmpty() ? a.ad + QStringLiteral("Toplami") : a.toplamAdi;
        const bool tutar = a.toplam == BordroAlani::Toplam::Tutar || a.toplam == BordroAlani::Toplam::Duz;
        QRect toplamKutusu;
        const bool kaydir = kaydirilir(k, a);
        bool sagaTasar = false;
        if (kaydir) {
          // On the free row of its rows with the more room to the left, at most the previous column's.
          const auto [ilk, son] = adaySiralar(k, a);
          int yer = -1;
          for (int r = ilk; r <= son; ++r)
            if (std::find(alinan.begin(), alinan.end(), r) == alinan.end() && (yer < 0 || dolu[size_t(r)] < dolu[size_t(yer)]))
              yer = r;
          if (yer < 0) yer = ilk;
          alinan.push_back(yer);
          const int sol = std::min(x, std::max(dolu[size_t(yer)], i > 0 ? x_[size_t(i) - 1] : x));
          const int ust = siraY[size_t(yer)], yukseklik = siraY[size_t(yer) + 1] - siraY[size_t(yer)];
          if (sol == x && i + 1 < kolonlar.size()) {
            // No room to the left on either row (the column before takes both): from its own left
            // edge over the next column, as the general payroll sets its totals.
            toplamKutusu = QRect(x, ust, w + kolonlar[i + 1].genislik, yukseklik);
            sagaTasar = true;
          } else {
            toplamKutusu = QRect(sol, ust, x + w - sol, yukseklik);
          }
          dolu[size_t(yer)] = toplamKutusu.right() + 1;
          kutular.push_back({toplamKutusu, yer / 2});
        } else if (tek) {
          toplamKutusu = QRect(x, 0, w, bant);
        } else if (kn == n) {
          const int son = std::min(n, a.satir + sn);
          toplamKutusu = QRect(px, satirY[size_t(a.satir)], pw, satirY[size_t(son)] - satirY[size_t(a.satir)]);
        } else {
          // A column of its own lines spreads them over the totals' height.
          const int kth = bant / kn;
          toplamKutusu = QRect(px, a.satir * kth, pw, sn * kth);
        }
        // A box over whole lines takes every row it stands on (one that stays empty none).
        if (!kaydir && a.toplam != BordroAlani::Toplam::Bos)
          for (int r = 0; r < 2 * n; ++r)
            if (siraY[size_t(r)] < toplamKutusu.bottom() + 1 && toplamKutusu.top() < siraY[size_t(r) + 1])
              dolu[size_t(r)] = std::max(dolu[size_t(r)], toplamKutusu.right() + 1);
        d.toplam = &grupSonu.addText(toplamAdi, toplamKutusu,
                                     {.size = g.yazi, .bold = true,
                                      .hAlign = sagaTasar ? rpt::HAlign::Left : tutar || kaydir ? rpt::HAlign::Right : rpt::HAlign::Center});
        if (ilkToplam < 0) ilkToplam = i;
      }
      alanlar_.push_back(std::move(d));
    }
    // The rules of the headings between the lines of a cell, and the column's left edge.
    // (none through a heading over several lines).
    if (!tek)
      for (int s = 1; s < kn; ++s) {
        const bool icinden = std::any_of(k.alanlar.begin(), k.alanlar.end(), [s](const BordroAlani& a) {
          return a.satir < s && s < a.satir + a.satirlar;
        });
        if (!icinden) cizgi(ust, x, ustY + s * bh, x + w, ustY + s * bh);
      }
    const bool grupIci = i > 0 && !k.grup.isEmpty() && kolonlar[i - 1].grup == k.grup;
    cizgi(ust, x, grupIci ? ustY : g.baslikUst, x, baslikAlti);
    cizgi(detail(), x, 0, x, n * sh);
  }
  cizgi(ust, g.sol, g.baslikUst, sag, g.baslikUst);
  cizgi(ust, g.sol, baslikAlti, sag, baslikAlti);
  cizgi(ust, sag, g.baslikUst, sag, baslikAlti);
  cizgi(detail(), sag, 0, sag, n * sh);
  cizgi(detail(), g.sol, n * sh, sag, n * sh);

  // "TOPLAM" over the columns without a total (as far as a staggered total leaves it), then the
  // ruled cells of the totals: a column's rule stands on each line no total reaches over.
  int etiketSagi = ilkToplam < 0 ? sag : x_[size_t(ilkToplam)];
  for (const Kutu& k : kutular) etiketSagi = std::min(etiketSagi, k.r.left());
  grupSonu.addLabel(QStringLiteral("lblToplam"), {g.sol, 0, etiketSagi - g.sol, bant}, QStringLiteral("TOPLAM"),
                    {.size = g.yazi + 1, .bold = true, .hAlign = rpt::HAlign::Center});
  cizgi(grupSonu, g.sol, 0, g.sol, bant);
  if (ilkToplam >= 0) {
    std::vector<int> kenarlar{etiketSagi};
    for (int i = ilkToplam; i < kolonlar.size(); ++i)
      if (x_[size_t(i)] > etiketSagi) kenarlar.push_back(x_[size_t(i)]);
    // Staggered totals share one open area: no rule through it.
    for (int kx : kenarlar)
      if (std::none_of(kutular.begin(), kutular.end(), [kx](const Kutu& k) { return k.r.left() < kx && kx <= k.r.right(); }))
        cizgi(grupSonu, kx, 0, kx, bant);
  }
  cizgi(grupSonu, sag, 0, sag, bant);
  cizgi(grupSonu, g.sol, bant, sag, bant);
  grupSonu.height = bant;
  toplamBandi_ = bant;

  detail().onAfterPrint = [this] {
    satirToplamlari();
    satirBasildi();
    if (!icindekilerAlani_.isEmpty()) addTocEntry(ctl(icindekilerAlani_).text);
  };
  grupSonu.onFormat = [this] {
    toplamlariYaz();
    toplamlarYazildi();
  };
}

namespace {
const char* const kOnayAlanlari[4][3] = {{"Label48", "TxtMutemetAdi", "TxtMutemetUnvani"},
                                         {"Label49", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                                         {"fldOnay31", "fldOnay32", "fldOnay33"},
                                         {"fldOnay41", "fldOnay42", "fldOnay43"}};
}  // namespace

void CokSatirliBordro::onayBloklariKur(rpt::Section& s, int y, int genislik, int h) {
  OnayAdlari adlar;
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i) adlar[size_t(b)][size_t(i)] = kOnayAlanlari[b][i];
  onayBloklariKur(s, y, genislik, h, adlar, {"DÜZENLEYEN", "TAHAKKUK AMİRİ", "", ""});
}

void CokSatirliBordro::onayBloklariKur(rpt::Section& s, int y, int genislik, int h, const OnayAdlari& adlar,
                                       const std::array<const char*, 4>& tasarim) {
  onayAdlari_ = adlar;
  const int blok = genislik / 4;
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i) {
      const QRect r{b * blok, y + i * h, blok, h};
      if (!adlar[size_t(b)][size_t(i)]) continue;  // a place left empty
      const QString ad = QLatin1String(adlar[size_t(b)][size_t(i)]);
      if (i == 0)
        etiket(s, ad, r, QString::fromUtf8(tasarim[size_t(b)]), 8, true, rpt::HAlign::Center);
      else
        kutu(s, ad, r, 8, false, rpt::HAlign::Center);
    }
}

void CokSatirliBordro::onaylariYaz(const mvx::liste::OnayMetinleri& onaylar) {
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i)
      if (const char* ad = onayAdlari_[size_t(b)][size_t(i)]) ctl(QLatin1String(ad)).text = onaylar.satir(b + 1, i + 1);
}

CokSatirliBordro::AlanDurumu* CokSatirliBordro::bul(const QString& alan) {
  for (AlanDurumu& a : alanlar_)
    if (a.alan.ad.compare(alan, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

const CokSatirliBordro::AlanDurumu* CokSatirliBordro::bul(const QString& alan) const {
  return const_cast<CokSatirliBordro*>(this)->bul(alan);
}

Para CokSatirliBordro::toplam(const QString& alan) const {
  const AlanDurumu* a = bul(alan);
  return a ? a->toplamDeger : Para();
}

void CokSatirliBordro::toplamAyarla(const QString& alan, const Para& deger) {
  if (AlanDurumu* a = bul(alan)) a->toplamDeger = deger;
}

void CokSatirliBordro::listeBasladi() {
  for (AlanDurumu& a : alanlar_) {
    a.deger = a.toplamDeger = Para();
    if (a.toplam) a.toplam->text.clear();
  }
  bordroBasladi();
}

bool CokSatirliBordro::satirDoldur(int satir) {
  const mvx::grid::Sheet& t = bilgi();
  for (AlanDurumu& a : alanlar_) {
    // Column 0 is none: a field without a source (a signature box) prints empty.
    const QString metin = a.alan.kaynak > 0 ? t.text(satir, a.alan.kaynak) : QString();
    switch (a.alan.tur) {
      case BordroAlani::Tur::SiraNo:
        a.deger = Para();
        a.detay->text = QString::number(basilanSayisi() + 1);
        break;
      case BordroAlani::Tur::Metin: {
        QStringList parcalar{metin.trimmed()};
        for (int e : a.alan.ekler) parcalar << t.text(satir, e).trimmed();
        a.deger = Para();
        a.detay->text = parcalar.join(u'-');
        break;
      }
      case BordroAlani::Tur::Sayi:
      case BordroAlani::Tur::SayiBos:
        a.deger = MGenel::NullToCurrency(metin);
        for (int e : a.alan.ekler) a.deger += MGenel::NullToCurrency(t.text(satir, e));
        a.detay->text = a.deger.isZero() && a.alan.tur == BordroAlani::Tur::SayiBos
                            ? QString()
                            : mvx::text::formatGeneral(a.deger);
        break;
      case BordroAlani::Tur::Duz:
        a.deger = MGenel::NullToCurrency(metin);
        for (int e : a.alan.ekler) a.deger += MGenel::NullToCurrency(t.text(satir, e));
        a.deger = a.deger.roundHalfAwayFromZero(2);
        a.detay->text = Listeler::DuzTutar(a.deger);
        if (a.detay->text.isEmpty()) a.deger = Para();
        break;
      case BordroAlani::Tur::Tutar:
        // The amount as printed: what the total adds.
        a.deger = MGenel::NullToCurrency(metin);
        for (int e : a.alan.ekler) a.deger += MGenel::NullToCurrency(t.text(satir, e));
        a.deger = a.deger.roundHalfAwayFromZero(2);
        a.detay->text = Listeler::TutarMetni(a.deger);
        break;
    }
  }
  return true;
}

void CokSatirliBordro::satirToplamlari() {
  for (AlanDurumu& a : alanlar_)
    if (a.alan.toplam == BordroAlani::Toplam::Tutar || a.alan.toplam == BordroAlani::Toplam::Sayi ||
        a.alan.toplam == BordroAlani::Toplam::Duz)
      a.toplamDeger += a.deger;
}

void CokSatirliBordro::toplamlariYaz() {
  for (AlanDurumu& a : alanlar_) {
    if (!a.toplam) continue;
    switch (a.alan.toplam) {
      case BordroAlani::Toplam::Tutar:
        a.toplam->text = Listeler::TutarMetni(a.toplamDeger);
        break;
      case BordroAlani::Toplam::Duz:
        a.toplam->text = Listeler::DuzTutar(a.toplamDeger);
        break;
      case BordroAlani::Toplam::Sayi:
        // A count that prints empty for 0 totals the same way.
        a.toplam->text = a.toplamDeger.isZero() && a.alan.tur == BordroAlani::Tur::SayiBos
                             ? QString()
                             : mvx::text::formatGeneral(a.toplamDeger);
        break;
      default:
        a.toplam->text.clear();
    }
  }
}

void CokSatirliBordro::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void CokSatirliBordro::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void CokSatirliBordro::viewerResized() { requestMaximized(); }

}  // namespace Listeler

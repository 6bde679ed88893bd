/*
 * Keeps the canvas selection in the store's colSecilenler and carries out what is done to it:
 * pressing, banding, moving, resizing, aligning, deleting, copying and pasting. Changes of a
 * rectangle pass through uygula, which takes a function from the old rectangle to the new one and
 * repeats the result on mirrored counterparts. New elements pass through sahaKaydiEkle, and those
 * placed in the detail then go to karsiliklariOlustur for their counterparts. Deleting sets marks
 * and leaves the records in place, so a cut element can still be found and pasted. The two free
 * functions at the end compute outlines without the store.
 */
#include "designer/TuvalSecimi.h"

#include <algorithm>

#include "designer/DizaynDeposu.h"

namespace Dizayn {

// Reading the last entry is enough while the selection stays within one section, which Bas and
// CerceveIleSec keep by refusing to add across sections. A number the store does not know also
// gives -1.
int TuvalSecimi::secimBolumu() const {
  if (depo_.colSecilenler.isEmpty()) return -1;
  const clsSaha* e = depo_.saha(depo_.colSecilenler.back());
  return e ? e->bytSection : -1;
}

// The result tells the caller whether a move starts: true for a plain press, false with the key or
// for an unknown number. gecerliBolum changes even when the section check below then refuses the
// element.
bool TuvalSecimi::Bas(qint32 no, bool coklu) {
  const clsSaha* e = depo_.saha(no);
  if (!e) return false;
  gecerliBolum = e->bytSection;
  if (depo_.colSecilenler.contains(no)) {
    // A selected element lies under its frame: the press is the frame's.
    if (!coklu) return true;
    depo_.colSecilenler.removeOne(no);
    return false;
  }
  if (coklu) {
    if (!depo_.colSecilenler.isEmpty() && secimBolumu() != e->bytSection) return false;
    depo_.colSecilenler << no;
    return false;
  }
  depo_.colSecilenler = {no};
  return true;
}

bool TuvalSecimi::yansitmadaMi() const {
  const int b = secimBolumu();
  return (b == NakliYekun && depo_.blnYansitmaNakliYekun) || (b == SayfaSonu && depo_.blnYansitmaSayfaSonu);
}

// Hands each element's current rectangle to the function and stores what comes back, so each one
// is limited on its own and a group may change its spacing at a section edge. A number missing
// from the store is skipped and the result is still true.
bool TuvalSecimi::uygula(const std::function<Dikdortgen(const Dikdortgen&)>& cerceve) {
  if (depo_.colSecilenler.isEmpty() || yansitmadaMi()) return false;
  for (qint32 no : std::as_const(depo_.colSecilenler)) {
    clsSaha* e = depo_.saha(no);
    if (!e) continue;
    const Dikdortgen r = cerceve({e->lngLeft, e->lngTop, e->lngWidth, e->lngHeight});
    e->lngLeft = r.sol;
    e->lngTop = r.ust;
    e->lngWidth = r.genislik;
    e->lngHeight = r.yukseklik;
    // The counterparts of a detail element keep its place and size.
    if (e->bytSection == Detay)
      if (const clsYansitma* y = depo_.yansitma(no))
        for (qint32 k : {qint32(y->intNakliYekun), qint32(y->intSayfaSonu)}) {
          // A counterpart follows while its own mirror is on, and -1 stands for no counterpart.
          // With numbers 12 and -1 and both mirrors on, element 12 takes the rectangle and the
          // second pass does nothing.
          const bool acik = k == y->intNakliYekun ? depo_.blnYansitmaNakliYekun : depo_.blnYansitmaSayfaSonu;
          if (k == -1 || !acik) continue;
          if (clsSaha* karsilik = depo_.saha(k)) {
            karsilik->lngLeft = r.sol;
            karsilik->lngTop = r.ust;
            karsilik->lngWidth = r.genislik;
            karsilik->lngHeight = r.yukseklik;
          }
        }
  }
  return true;
}

bool TuvalSecimi::Tasi(int dx, int dy, int bw, int bh) {
  return uygula([&](const Dikdortgen& c) { return TasimaCercevesi(c, dx, dy, bw, bh); });
}

bool TuvalSecimi::Boyutlandir(Tutamak t, int x, int y, int bw, int bh) {
  return uygula([&](const Dikdortgen& c) { return BoyutCercevesi(t, c, x, y, bw, bh); });
}

void TuvalSecimi::BolumeBas(int bolum, bool coklu) {
  gecerliBolum = bolum;
  if (!coklu) depo_.colSecilenler.clear();
}

// With the key, a band in a section other than the selection's changes nothing. Without it the
// list is emptied first, so the loop below can only add.
void TuvalSecimi::CerceveIleSec(int bolum, const Dikdortgen& b, bool coklu) {
  if (coklu) {
    if (!depo_.colSecilenler.isEmpty() && secimBolumu() != bolum) return;
  } else {
    depo_.colSecilenler.clear();
  }
  for (const auto& [no, e] : depo_.colSahalar) {
    if (e.bytSilindi || e.bytSection != bolum) continue;  // hidden elements count
    // Equality counts, so a shared edge is a hit. A band at 100 with width 400 ends at 500: it
    // takes an element whose left is 500 but not one at 501, provided the vertical ranges meet
    // too.
    const bool degiyor = e.lngLeft <= b.sol + b.genislik && e.lngLeft + e.lngWidth >= b.sol && e.lngTop <= b.ust + b.yukseklik &&
                         e.lngTop + e.lngHeight >= b.ust;
    if (!degiyor) continue;
    if (coklu && depo_.colSecilenler.contains(no)) depo_.colSecilenler.removeOne(no);
    else depo_.colSecilenler << no;
  }
}

// Marks the element together with the text or total record of the same number. One already marked
// is left alone, so SecimiSil may reach the same total twice, once as a counterpart and once
// through the element it sums.
void TuvalSecimi::sil(qint32 no) {
  clsSaha* e = depo_.saha(no);
  if (!e || e->bytSilindi) return;
  e->bytSilindi = 1;
  if (e->bytTip == Metin)
    if (clsMetin* m = depo_.metin(no)) m->bytSilindi = 1;
  if (e->bytTip == Toplam)
    if (clsToplam* t = depo_.toplam(no)) t->bytSilindi = 1;
}

void TuvalSecimi::SecimiSil() {
  const bool yansitma = depo_.blnYansitmaNakliYekun || depo_.blnYansitmaSayfaSonu;
  for (qint32 no : QList<qint32>(depo_.colSecilenler)) {
    const clsSaha* e = depo_.saha(no);
    if (!e) continue;
    if (e->bytSection == Detay) {
      // One mirror being on is enough here: both counterparts are deleted, and the mirror record
      // is marked with them.
      if (yansitma)
        if (clsYansitma* y = depo_.yansitma(no)) {
          if (y->intNakliYekun != -1) sil(y->intNakliYekun);
          if (y->intSayfaSonu != -1) sil(y->intSayfaSonu);
          y->bytSilindi = 1;
        }
    }
    // A total of a deleted element has nothing to sum: it goes with it, whatever the mirrors.
    for (const clsToplam& t : QList<clsToplam>(depo_.colToplamlar))
      if (!t.bytSilindi && t.lngToplanacakSaha == no) sil(t.lngDizaynSahaNo);
    sil(no);
  }
  depo_.colSecilenler.clear();
}

// The font name and size put into the label serve to build the record; the design's defaults
// replace both further down, with an empty name and 0 when there is no row.
void TuvalSecimi::sahaKaydiEkle(qint32 dizaynNo, qint32 no, int bolum, int tip, qint32 sahaNo, const Dikdortgen& c) {
  YeniSahaEtiketi etiket;
  etiket.no = no;
  etiket.bolum = bolum;
  etiket.tip = tip;
  etiket.sahaNo = sahaNo;
  etiket.alan = QRect(c.sol, c.ust, c.genislik, c.yukseklik);
  etiket.fontAdi = QStringLiteral("Arial Tur");
  etiket.fontBoyu = 8;
  clsSaha e = depo_.SahaOlustur(etiket, dizaynNo);
  // The design's defaults; a missing row reads as empty.
  QVariantList varsayilan(7);
  if (depo_.rapor().isOpen())
    for (mvx::db::Cursor v = depo_.rapor().query(QStringLiteral("SELECT bytBorderLeft, bytBorderRight, bytBorderTop, bytBorderBottom, "
                                                                "txtFontName, bytFontSize, bytBinlikAyraci FROM TBLSAHADEFAULT "
                                                                "WHERE lngDizaynNo = ?"),
                                                 {dizaynNo});
         v.next();)
      for (int i = 0; i < 7; ++i) varsayilan[i] = v.isNull(i) ? QVariant() : v.value(i);
  auto sayi = [&](int i) { return varsayilan[i].isValid() ? varsayilan[i].toInt() : 0; };
  // Data type 0 is a number: it is aligned right, and gets the thousands format when the seventh
  // default is 1.
  if (e.bytDataTip == 0) {
    e.bytAlignment = 1;
    e.txtOutputFormat = sayi(6) == 1 ? QStringLiteral("#,##0.00") : QString();
  }
  e.bytBorderLeft = sayi(0);
  e.bytBorderRight = sayi(1);
  e.bytBorderTop = sayi(2);
  e.bytBorderBottom = sayi(3);
  e.txtFontName = varsayilan[4].isValid() ? varsayilan[4].toString() : QString();
  e.bytFontSize = sayi(5);
  // e is a local copy, so the values set above reach the store through this call.
  depo_.SahaGuncelle(e);
}

// The element's record comes first, then its text or total record, and last the counterparts,
// which refer to its number. gecerliBolum keeps the section asked for even when the element goes
// into the detail.
qint32 TuvalSecimi::YeniSahaOlustur(qint32 dizaynNo, int bolum, const Dikdortgen& c, const EklenecekSaha& saha, int toplamTipi,
                                    qint32 toplanacak) {
  gecerliBolum = bolum;
  // A section that mirrors the detail takes its elements in the detail.
  const int hedef = (bolum == NakliYekun && depo_.blnYansitmaNakliYekun) || (bolum == SayfaSonu && depo_.blnYansitmaSayfaSonu)
                        ? int(Detay)
                        : bolum;
  const qint32 no = depo_.YeniSahaNo();
  sahaKaydiEkle(dizaynNo, no, hedef, saha.bytEklenecekSahaTip, saha.lngEklenecekSaha, c);
  depo_.colSecilenler = {no};
  if (saha.bytEklenecekSahaTip == Metin) depo_.colMetinler << clsMetin{dizaynNo, no, saha.txtEklenecekSaha, 0};
  if (saha.bytEklenecekSahaTip == Toplam) depo_.colToplamlar << clsToplam{dizaynNo, no, toplamTipi, toplanacak, 0};
  if (hedef == Detay) karsiliklariOlustur(dizaynNo, no, saha.bytEklenecekSahaTip, saha.lngEklenecekSaha, c);
  return no;
}

// Each mirror that is on gets an element with the same rectangle, and y collects the numbers. With
// only the SayfaSonu mirror on and 41 as the new number, y ends up holding -1 and 41.
void TuvalSecimi::karsiliklariOlustur(qint32 dizaynNo, qint32 no, int tip, qint32 sahaNo, const Dikdortgen& c) {
  if (!depo_.blnYansitmaNakliYekun && !depo_.blnYansitmaSayfaSonu) return;
  // Counterparts: a total of what can be summed, an empty text of anything else.
  const bool toplanir = toplanabilir(tip, sahaNo);
  clsYansitma y{dizaynNo, qint16(no), -1, -1, 0};
  for (int bolumu : {int(NakliYekun), int(SayfaSonu)}) {
    if ((bolumu == NakliYekun && !depo_.blnYansitmaNakliYekun) || (bolumu == SayfaSonu && !depo_.blnYansitmaSayfaSonu)) continue;
    const qint32 karsilik = depo_.YeniSahaNo();
    sahaKaydiEkle(dizaynNo, karsilik, bolumu, toplanir ? int(Toplam) : int(Metin), -1, c);
    if (toplanir) depo_.colToplamlar << clsToplam{dizaynNo, karsilik, NakliYekunToplami, no, 0};
    else depo_.colMetinler << clsMetin{dizaynNo, karsilik, QString(), 0};
    (bolumu == NakliYekun ? y.intNakliYekun : y.intSayfaSonu) = qint16(karsilik);
  }
  depo_.colYansitmalar << y;
}

// Only the numbers are kept, so a paste takes the elements as they are at that moment, not as they
// were when copied.
void TuvalSecimi::Kopyala() { depo_.colKopyalananlar = depo_.colSecilenler; }

void TuvalSecimi::Kes() {
  // The copy has to come first, because SecimiSil empties the selection.
  Kopyala();
  SecimiSil();
}

bool TuvalSecimi::Yapistir(qint32 dizaynNo, int bolum, int bh) {
  // The refusal stands before the selection is emptied, so a refused paste leaves everything as it
  // was.
  if ((bolum == NakliYekun && depo_.blnYansitmaNakliYekun) || (bolum == SayfaSonu && depo_.blnYansitmaSayfaSonu)) return false;
  gecerliBolum = bolum;
  depo_.colSecilenler.clear();
  for (qint32 kaynakNo : QList<qint32>(depo_.colKopyalananlar)) {
    const clsSaha* kaynak = depo_.saha(kaynakNo);
    if (!kaynak) continue;
    // Taken by value, so the code below does not depend on the pointer once sahaKaydiEkle has
    // changed the store.
    const clsSaha e = clsSaha::clsSahaKopyala(*kaynak);
    Dikdortgen c{e.lngLeft, e.lngTop, e.lngWidth, e.lngHeight};
    // With bh 1000, an element at 900 that is 250 high moves to 750, and its lower edge meets the
    // section's.
    if (c.ust + c.yukseklik >= bh) c.ust = bh - c.yukseklik;
    const qint32 no = depo_.YeniSahaNo();
    sahaKaydiEkle(dizaynNo, no, bolum, e.bytTip, e.lngSahaNo, c);
    // The copy's own style and visibility; its alignment unless it is a number (right).
    clsSaha* yeni = depo_.saha(no);
    yeni->bytFontBold = e.bytFontBold;
    yeni->bytFontItalic = e.bytFontItalic;
    yeni->bytFontUnderline = e.bytFontUnderline;
    yeni->bytVisible = e.bytVisible;
    if (yeni->bytDataTip != 0) yeni->bytAlignment = e.bytAlignment;
    depo_.colSecilenler << no;
    if (e.bytTip == Metin) {
      const clsMetin* m = depo_.metin(kaynakNo);
      depo_.colMetinler << clsMetin{dizaynNo, no, m ? m->txtMetin : QString(), 0};
    }
    if (e.bytTip == Toplam) {
      // The copy sums the same element as its source, not a pasted one; a total without a record
      // gets 0 for both values.
      const clsToplam* t = depo_.toplam(kaynakNo);
      depo_.colToplamlar << clsToplam{dizaynNo, no, t ? t->bytTip : 0, t ? t->lngToplanacakSaha : 0, 0};
    }
    if (bolum == Detay) karsiliklariOlustur(dizaynNo, no, e.bytTip, e.lngSahaNo, c);
  }
  return true;
}

// Decides whether karsiliklariOlustur and NakliYekunEkle create a total or a text. Texts, totals
// and numbers without a record fall through to false.
bool TuvalSecimi::toplanabilir(int tip, qint32 sahaNo) const {
  if (tip == Formul) return true;
  if (tip == EkranGirisi) {
    const clsEkranGirisi* g = depo_.ekranGirisi(sahaNo);
    return g && g->bytTip == 0;
  }
  if (tip == KatalogSahasi) {
    const KatalogKaydi* k = depo_.katalog(sahaNo);
    return k && k->bytToplanabilir == 1;
  }
  return false;
}

bool TuvalSecimi::Hizala(Hizalama h, int bw, int bh) {
  if (depo_.colSecilenler.size() < 2 || yansitmadaMi()) return false;
  const clsSaha* ref = depo_.saha(depo_.colSecilenler.back());
  if (!ref) return false;
  // The reference's rectangle is copied into integers because uygula rewrites the elements, this
  // one among them, while the function below is still in use.
  const int RL = ref->lngLeft, RT = ref->lngTop, RW = ref->lngWidth, RH = ref->lngHeight;
  return uygula([&](const Dikdortgen& c) {
    Dikdortgen r = c;
    switch (h) {
      // When the reference's top leaves no room, the element stops at the bottom: RT 800, height
      // 300 and bh 1000 give 700.
      case Hizalama::Ust: r.ust = RT + r.yukseklik > bh ? bh - r.yukseklik : RT; break;
      case Hizalama::Alt: r.ust = std::max(1, RT + RH - r.yukseklik); break;
      case Hizalama::Sol: r.sol = RL + r.genislik > bw ? bw - r.genislik : RL; break;
      case Hizalama::Sag: r.sol = std::max(1, RL + RW - r.genislik); break;
      case Hizalama::HerIkisi:
      case Hizalama::Genislik:
        // The width is cut to the space right of the element: left 700, RW 500 and bw 1000 give
        // 300. HerIkisi then goes on to the height, while Genislik stops here.
        r.genislik = r.sol + RW > bw ? bw - r.sol : RW;
        if (h == Hizalama::Genislik) break;
        [[fallthrough]];
      case Hizalama::Yukseklik: r.yukseklik = r.ust + RH > bh ? bh - r.ust : RH; break;
    }
    return r;
  });
}

void TuvalSecimi::NakliYekunEkle(qint32 dizaynNo, int hedefBolum, int hedefYukseklik) {
  // A copy is needed, because YeniSahaOlustur replaces the selection with each element it creates.
  const QList<qint32> secilenler = depo_.colSecilenler;
  for (qint32 no : secilenler) {
    const clsSaha* e = depo_.saha(no);
    if (!e) continue;
    const int tip = e->bytTip, sahaNo = e->lngSahaNo;
    Dikdortgen c{SnapToGrid(e->lngLeft), SnapToGrid(e->lngTop), e->lngWidth, e->lngHeight};
    // One twip is left free at the bottom: a target height of 1000 and an element 200 high at 900
    // give 799.
    if (c.ust + c.yukseklik > hedefYukseklik) c.ust = hedefYukseklik - c.yukseklik - 1;
    if (toplanabilir(tip, sahaNo)) {
      const QString baslik = depo_.SahaGoster(*e).baslik;
      YeniSahaOlustur(dizaynNo, hedefBolum, c, {Toplam, -1, baslik, QStringLiteral("Nakli Yekün --> ") + baslik}, NakliYekunToplami, no);
    } else {
      YeniSahaOlustur(dizaynNo, hedefBolum, c, {Metin, -1, QString(), QStringLiteral("Metin")});
    }
  }
  depo_.colSecilenler.clear();
}

// The pointer is limited and snapped, while the anchor is used as given. In a large enough
// section, anchor (500, 300) and pointer (-40, 180) snap to (0, 200) and give left 0, top 200,
// width 500, height 100, whichever way the drag went.
Dikdortgen BantCercevesi(QPoint capa, QPoint fare, int bw, int bh) {
  int x = fare.x() < 1 ? 0 : std::min(fare.x(), bw);
  int y = fare.y() < 1 ? 0 : std::min(fare.y(), bh);
  x = SnapToGrid(x);
  y = SnapToGrid(y);
  return {std::min(capa.x(), x), std::min(capa.y(), y), std::abs(x - capa.x()), std::abs(y - capa.y())};
}

Dikdortgen DusurmeCercevesi(int x, int y, int w, int h, int bw, int bh) {
  // Centred first, then limited: x 1000 and w 400 give left 800, and with bw 1100 the right edge
  // at 1200 is too far, so left becomes 699.
  Dikdortgen r{SnapToGrid(x - w / 2.0), SnapToGrid(y - h / 2.0), w, h};
  if (r.sol < 1) r.sol = 1;
  if (r.ust < 1) r.ust = 1;
  if (r.sol + w > bw) r.sol = bw - w - 1;
  if (r.ust + h > bh) r.ust = bh - h - 1;
  return r;
}

}  // namespace Dizayn

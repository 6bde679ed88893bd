/*
 * Stores and reads the header of a report design in TBLDIZAYN and its new-element defaults in
 * TBLSAHADEFAULT. A new design takes a proposed number, has its input checked and is then
 * inserted; an existing one is read into the same structure and written back by an update.
 * FarkliKaydet copies stored rows to a new number and lets the store save its contents there. Each
 * writing function keeps its statements inside one UnitOfWork and calls commit() last. Values are
 * bound by position, so a parameter list and its SQL text must change together.
 */
#include "designer/YeniDizayn.h"

#include "designer/DizaynDeposu.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn {

// An unknown type gives an empty string.
QString SayfaTuruAdi(int tur) {
  switch (tur) {
    case GenisForm: return QStringLiteral("Geniş Form");
    case DarForm: return QStringLiteral("Dar Form");
    case A3: return QStringLiteral("A3");
    case A4: return QStringLiteral("A4");
    case OzelBoyut: return QStringLiteral("Özel Boyut");
    default: return {};
  }
}

// The table holds the upright measures, width first, and they are swapped when dikey is false: A4
// gives 210 by 297 upright and 297 by 210 otherwise. OzelBoyut and unknown types have no fixed
// measures and give nullopt, so the caller has to get the size elsewhere.
std::optional<std::pair<int, int>> SayfaOlcusu(int tur, bool dikey) {
  std::pair<int, int> o;
  switch (tur) {
    case GenisForm: o = {349, 278}; break;
    case DarForm: o = {212, 278}; break;
    case A3: o = {297, 420}; break;
    case A4: o = {210, 297}; break;
    default: return std::nullopt;
  }
  if (!dikey) std::swap(o.first, o.second);
  return o;
}

// One above the highest number in use, so gaps are not filled: 3 and 41 give 42. On an empty table
// max() is null, which counts as 0 and gives 1. The number is not reserved here, so
// DizaynGirisiniDenetle still has to check it.
qint32 OnerilenDizaynNo(const mvx::db::Database& db) {
  const QVariant v = db.lookup(QStringLiteral("SELECT max(lngDizaynNo) FROM TBLDIZAYN"));
  return (v.isValid() && !v.isNull() ? qint32(v.toLongLong()) : 0) + 1;
}

// The query selects a constant, so a valid result means that a row was found.
bool DizaynNoKullanimda(const mvx::db::Database& db, qint32 no) {
  return db.lookup(QStringLiteral("SELECT 1 FROM TBLDIZAYN WHERE lngDizaynNo = ?"), {no}).isValid();
}

// Stops at the first problem, in the order empty number, number in use, empty name, and returns
// nullopt when there is none. Each error carries the message, its title and the name of the input
// field concerned. tekrarBasligi lets the caller choose the title for a number in use.
std::optional<GirisHatasi> DizaynGirisiniDenetle(const mvx::db::Database& db, const QString& noMetni, const QString& ad,
                                                 const QString& tekrarBasligi) {
  if (noMetni.trimmed().isEmpty())
    return GirisHatasi{QStringLiteral("'Rapor No' boş geçilemez."), QStringLiteral("Eksik Bilgi"), QStringLiteral("txtlngTabloNo")};
  const qint32 no = noMetni.trimmed().toInt();
  if (DizaynNoKullanimda(db, no))
    return GirisHatasi{QString::number(no) + QStringLiteral(" nolu rapor önceden kaydedilmiş. Lütfen farklı bir 'Rapor No' giriniz."),
                       tekrarBasligi, QStringLiteral("txtlngTabloNo")};
  if (ad.trimmed().isEmpty())
    return GirisHatasi{QStringLiteral("'Rapor Adı' boş geçilemez."), QStringLiteral("Eksik Bilgi"), QStringLiteral("txttxtTabloAdi")};
  return std::nullopt;
}

// Inserts the header and its defaults row. If either statement throws, the function is left before
// commit() is reached.
void YeniDizaynKaydet(const mvx::db::Database& db, const YeniDizaynBilgileri& b) {
  mvx::db::UnitOfWork is(db);
  mvx::db::Params p{b.no, b.ad.trimmed(), b.aciklama, b.sayfaTuru, b.dikeyYatay, b.genislik, b.yukseklik,
                    b.marginUst, b.marginAlt, b.marginSol, b.marginSag};
  // Heights are stored as ten times the value in the structure, and RaporAyarlariniOku divides
  // them again: 25 is stored as 250 and read back as 25. The five heights, then the five
  // visibility values, follow the section order of the columns.
  for (int y : b.yukseklikler) p.add(y * 10);
  for (int g : b.gorunsun) p.add(g);
  p.add(b.yansitmaNakliYekun);
  p.add(b.yansitmaSayfaSonu);
  p.add(b.grupNo);
  db.execute(QStringLiteral("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, bytSayfaTuru, bytDikeyYatay, "
                            "intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, intMarginSag, "
                            "intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
                            "intYukseklikRaporSonu, bytGorunsunSayfaBaslik, bytGorunsunNakliYekun, bytGorunsunDetay, "
                            "bytGorunsunSayfaSonu, bytGorunsunRaporSonu, bytYansitmaNakliYekun, bytYansitmaSayfaSonu, lngGrupNo) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             p);
  db.execute(QStringLiteral("INSERT INTO TBLSAHADEFAULT (lngDizaynNo, txtFontName, bytFontSize, bytBorderLeft, bytBorderRight, "
                            "bytBorderTop, bytBorderBottom, bytBinlikAyraci) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {b.no, b.fontAdi, b.fontBoyu, b.borderSol, b.borderSag, b.borderUst, b.borderAlt, b.binlikAyraci.toInt()});
  is.commit();
}

// Nulls are read as 0 or as an empty string. When the design has no header row, b keeps its
// initial values apart from the number and the fields filled from the defaults below.
RaporAyarlari RaporAyarlariniOku(const mvx::db::Database& db, qint32 d) {
  RaporAyarlari a;
  YeniDizaynBilgileri& b = a.b;
  b.no = d;
  auto sayi = [](const mvx::db::Cursor& c, int i) { return c.isNull(i) ? 0 : c.value(i).toInt(); };
  mvx::db::Cursor c = db.query(
      QStringLiteral("SELECT txtDizaynAd, txtAciklama, bytSayfaTuru, bytDikeyYatay, intSayfaGenisligi, intSayfaYuksekligi, "
                     "intMarginUst, intMarginAlt, intMarginSol, intMarginSag, intYukseklikSayfaBaslik, intYukseklikNakliYekun, "
                     "intYukseklikDetay, intYukseklikSayfaSonu, intYukseklikRaporSonu, bytGorunsunSayfaBaslik, "
                     "bytGorunsunNakliYekun, bytGorunsunDetay, bytGorunsunSayfaSonu, bytGorunsunRaporSonu, "
                     "bytYansitmaNakliYekun, bytYansitmaSayfaSonu, lngGrupNo FROM TBLDIZAYN WHERE lngDizaynNo = ?"),
      {d});
  if (c.next()) {
    b.ad = c.isNull(0) ? QString() : c.value(0).toString();
    b.aciklama = c.isNull(1) ? QString() : c.value(1).toString();
    b.sayfaTuru = sayi(c, 2);
    b.dikeyYatay = sayi(c, 3);
    b.genislik = sayi(c, 4);
    b.yukseklik = sayi(c, 5);
    b.marginUst = sayi(c, 6);
    b.marginAlt = sayi(c, 7);
    b.marginSol = sayi(c, 8);
    b.marginSag = sayi(c, 9);
    // Columns 10 to 14 hold the heights and 15 to 19 the visibility, so the SELECT list must keep
    // both groups together and in section order. The division drops a remainder: a stored 254 is
    // read as 25.
    for (int i = 0; i < kBolumSayisi; ++i) {
      b.yukseklikler[size_t(i)] = sayi(c, 10 + i) / 10;
      b.gorunsun[size_t(i)] = sayi(c, 15 + i);
    }
    b.yansitmaNakliYekun = sayi(c, 20);
    b.yansitmaSayfaSonu = sayi(c, 21);
    b.grupNo = sayi(c, 22);
  }
  mvx::db::Cursor v = db.query(QStringLiteral("SELECT txtFontName, bytFontSize, bytBorderLeft, bytBorderRight, bytBorderTop, "
                                              "bytBorderBottom, bytBinlikAyraci FROM TBLSAHADEFAULT WHERE lngDizaynNo = ?"),
                               {d});
  // varsayilanVar tells the caller whether a defaults row exists. The conditions below test it
  // first, so no column is read from a cursor without a row.
  a.varsayilanVar = v.next();
  b.fontAdi = a.varsayilanVar && !v.isNull(0) ? v.value(0).toString() : QString();
  b.fontBoyu = a.varsayilanVar ? sayi(v, 1) : 0;
  b.borderSol = a.varsayilanVar ? sayi(v, 2) : 0;
  b.borderSag = a.varsayilanVar ? sayi(v, 3) : 0;
  b.borderUst = a.varsayilanVar ? sayi(v, 4) : 0;
  b.borderAlt = a.varsayilanVar ? sayi(v, 5) : 0;
  // The separator setting is kept as text in the structure, which is why both saving functions
  // turn it back with toInt().
  b.binlikAyraci = QString::number(a.varsayilanVar ? sayi(v, 6) : 0);
  return a;
}

// Writes back what RaporAyarlariniOku has read. The binding order differs from the insert: the
// group comes third, the orientation follows the page size, and the design number stands last for
// the WHERE clause.
void RaporAyarlariniKaydet(const mvx::db::Database& db, const YeniDizaynBilgileri& b) {
  mvx::db::UnitOfWork is(db);
  mvx::db::Params p{b.ad.trimmed(), b.aciklama.trimmed(), b.grupNo, b.sayfaTuru, b.genislik, b.yukseklik, b.dikeyYatay,
                    b.marginUst, b.marginAlt, b.marginSol, b.marginSag};
  for (int y : b.yukseklikler) p.add(y * 10);
  for (int g : b.gorunsun) p.add(g);
  p.add(b.yansitmaNakliYekun);
  p.add(b.yansitmaSayfaSonu);
  p.add(b.no);
  db.execute(QStringLiteral("UPDATE TBLDIZAYN SET txtDizaynAd = ?, txtAciklama = ?, lngGrupNo = ?, bytSayfaTuru = ?, "
                            "intSayfaGenisligi = ?, intSayfaYuksekligi = ?, bytDikeyYatay = ?, intMarginUst = ?, intMarginAlt = ?, "
                            "intMarginSol = ?, intMarginSag = ?, intYukseklikSayfaBaslik = ?, intYukseklikNakliYekun = ?, "
                            "intYukseklikDetay = ?, intYukseklikSayfaSonu = ?, intYukseklikRaporSonu = ?, "
                            "bytGorunsunSayfaBaslik = ?, bytGorunsunNakliYekun = ?, bytGorunsunDetay = ?, bytGorunsunSayfaSonu = ?, "
                            "bytGorunsunRaporSonu = ?, bytYansitmaNakliYekun = ?, bytYansitmaSayfaSonu = ? WHERE lngDizaynNo = ?"),
             p);
  // An update does not create a row, so a design without a defaults row stays without one.
  db.execute(QStringLiteral("UPDATE TBLSAHADEFAULT SET txtFontName = ?, bytFontSize = ?, bytBorderLeft = ?, bytBorderRight = ?, "
                            "bytBorderTop = ?, bytBorderBottom = ?, bytBinlikAyraci = ? WHERE lngDizaynNo = ?"),
             {b.fontAdi.trimmed(), b.fontBoyu, b.borderSol, b.borderSag, b.borderUst, b.borderAlt, b.binlikAyraci.toInt(), b.no});
  is.commit();
}

// Saves the store's design under yeniNo. The statements here read the rows of eskiNo and write
// only rows of yeniNo. The header has to exist before DizaynKaydet runs, because that call writes
// the heights and the width into it.
void FarkliKaydet(DizaynDeposu& depo, qint32 eskiNo, qint32 yeniNo, const QString& ad, const QString& aciklama,
                  qint32 grupNo) {
  const mvx::db::Database& db = depo.rapor();
  mvx::db::UnitOfWork is(db);
  // The header of the stored row; the save below writes the canvas's heights and width into it.
  const QString kopyalanan = QStringLiteral(
      "bytSayfaTuru, bytDikeyYatay, intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, "
      "intMarginSag, intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
      "intYukseklikRaporSonu, bytGorunsunSayfaBaslik, bytGorunsunNakliYekun, bytGorunsunDetay, bytGorunsunSayfaSonu, "
      "bytGorunsunRaporSonu, bytYansitmaNakliYekun, bytYansitmaSayfaSonu");
  // Both places marked %1 receive the same column list, so the target and source columns cannot
  // drift apart. The new number, name, description and group are bound as values in the SELECT,
  // and the old number comes last for the WHERE clause.
  const qint64 n = db.execute(QStringLiteral("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, lngGrupNo, %1) "
                                             "SELECT ?, ?, ?, ?, %1 FROM TBLDIZAYN WHERE lngDizaynNo = ?")
                                  .arg(kopyalanan),
                              {yeniNo, ad.trimmed(), aciklama, grupNo, eskiNo});
  if (n == 0)  // no stored row to copy: the defaults of a design saved under another number
    db.execute(QStringLiteral("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, lngGrupNo, bytSayfaTuru, bytDikeyYatay, "
                              "intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, intMarginSag, "
                              "bytGorunsunSayfaBaslik, bytGorunsunNakliYekun, bytGorunsunDetay, bytGorunsunSayfaSonu, "
                              "bytGorunsunRaporSonu, bytYansitmaNakliYekun, bytYansitmaSayfaSonu) "
                              "VALUES (?, ?, ?, ?, 0, 0, 349, 278, 15, 15, 10, 5, 1, 1, 1, 1, 1, 1, 1)"),
               {yeniNo, ad.trimmed(), aciklama, grupNo});
  // Copies the rows with their lngSiraNo unchanged; when the old design has none, nothing is
  // inserted. The defaults row below is copied in the same way.
  db.execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) "
                            "SELECT ?, lngSiraNo, lngSahaNo FROM TBLSUZGEC WHERE lngDizaynNo = ?"),
             {yeniNo, eskiNo});
  db.execute(QStringLiteral("INSERT INTO TBLSAHADEFAULT (lngDizaynNo, txtFontName, bytFontSize, bytBorderLeft, bytBorderRight, "
                            "bytBorderTop, bytBorderBottom, bytBinlikAyraci) SELECT ?, txtFontName, bytFontSize, bytBorderLeft, "
                            "bytBorderRight, bytBorderTop, bytBorderBottom, bytBinlikAyraci FROM TBLSAHADEFAULT WHERE lngDizaynNo = ?"),
             {yeniNo, eskiNo});
  // Called before commit(), so an exception from the store's save also leaves the function with
  // the copied rows uncommitted.
  depo.DizaynKaydet(yeniNo);
  is.commit();
}

}  // namespace Dizayn

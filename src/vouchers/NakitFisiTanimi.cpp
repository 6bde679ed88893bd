/*
 * Stores, reads, copies and deletes cash voucher definitions, each made of one header row and a
 * fixed set of numbered lines that share lngKod. The arrays at the top pair header columns with
 * members of TanimBasligi; the column list, the writer BaslikDegerleri and the reader BaslikOku
 * all run over them, so a column added there is carried both ways. Reads and writes first ask
 * which header columns the database has, which lets older layouts work. Changes to header and
 * lines go through one UnitOfWork, and ready-made definitions are copied from a template database
 * opened only for the call.
 */
#include "vouchers/NakitFisiTanimi.h"

#include <QUuid>

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/Sablonlar.h"

namespace NakitFisi {

namespace {

namespace db = mvx::db;

// The position of a name is its index in TanimBasligi::dahil. Reordering the names would attach
// stored flags to other members without any error.
const char* const kDahilSutunlari[9] = {"bytMaasDahil",    "bytKistelDahil",  "bytTerfiDahil",
                                        "bytEkDers1Dahil", "bytEkDers2Dahil", "bytEkDers3Dahil",
                                        "bytEkDers4Dahil", "bytEkDers5Dahil", "bytEkDers6Dahil"};
// Index for index the columns of TanimBasligi::nedenler.
const char* const kNedenSutunlari[8] = {"txtNeden1", "txtNeden2", "txtEk1", "txtEk2",
                                        "txtEk3",    "txtEk4",    "txtEk5", "txtEk6"};
// Index for index the columns of TanimBasligi::tetkik.
const char* const kTetkikSutunlari[8] = {"txtMemur", "txtSef",  "txtMudurYrd", "txtVerileEmriNo",
                                         "txtYevmiyeNo", "txtNevi", "TxtTarihi", "txtNosu"};

// The option columns with their members.
struct Secenek {
  const char* sutun;
  bool TanimBasligi::*uye;
};
// Each flag is reached through its member pointer, so one row here is enough for an option to be
// listed, written as 0 or 1 and read back.
const Secenek kSecenekler[] = {
    {"bytFarkDahil", &TanimBasligi::bytFarkDahil},
    {"bytButceGideriToplami", &TanimBasligi::bytButceGideriToplami},
    {"bytKurumsalKodBasliktatamCiksin", &TanimBasligi::bytKurumsalKodBasliktatamCiksin},
    {"bytNormalPersonel", &TanimBasligi::bytNormalPersonel},
    {"bytButceDisiAvansVar", &TanimBasligi::bytButceDisiAvansVar},
    {"bytAraToplamlariYaz", &TanimBasligi::bytAraToplamlariYaz},
    {"bytEmTazm160Hesapta", &TanimBasligi::bytEmTazm160Hesapta},
    {"bytGirisveArtisinYarisiEmDevKeste", &TanimBasligi::bytGirisveArtisinYarisiEmDevKeste},
    {"bytEczanelerAyriAyri", &TanimBasligi::bytEczanelerAyriAyri},
    {"bytSendikalarAyriAyri", &TanimBasligi::bytSendikalarAyriAyri},
    {"bytYansitma", &TanimBasligi::bytYansitma},
    {"bytYansitmaOncesiToplam", &TanimBasligi::bytYansitmaOncesiToplam},
    {"bytBaslikTekSatir", &TanimBasligi::bytBaslikTekSatir},
    {"bytSayistayVizesi", &TanimBasligi::bytSayistayVizesi},
    {"bytTutarSagda", &TanimBasligi::bytTutarSagda},
    {"bytSosyalYardimUcretteCiksin", &TanimBasligi::bytSosyalYardimUcretteCiksin},
    {"bytKisaVadeliYasliliktaCiksin", &TanimBasligi::bytKisaVadeliYasliliktaCiksin},
};

struct Metin {
  const char* sutun;
  QString TanimBasligi::*uye;
};
// txtAd is here so that it is read and written like the other texts; BaslikSutunlari places it
// second by itself and skips it in this table.
const Metin kMetinler[] = {
    {"txtAd", &TanimBasligi::txtAd},
    {"txtAdiSoyadi", &TanimBasligi::txtAdiSoyadi},
    {"txtKimlikNo", &TanimBasligi::txtKimlikNo},
    {"txtBankaAdi", &TanimBasligi::txtBankaAdi},
    {"txtHesapNo", &TanimBasligi::txtHesapNo},
    {"txtBankaSaymanlikSubeKodu", &TanimBasligi::txtBankaSaymanlikSubeKodu},
};

// The order is shared by three places: satirlariYaz binds its values in it, satirOku reads by
// offset in it, and the SELECTs drop the first two names, the key and the line number, with
// mid(2). A column added or moved here needs the same change in both functions.
const char* const kDetaySutunlari[] = {"lngKod", "lngSiraNo", "bytKalemNo", "txtAciklama", "txtHesKodu",
                                       "txtFonksiyonelKod1", "txtFonksiyonelKod2", "txtFonksiyonelKod3",
                                       "txtFonksiyonelKod4", "txtFinansKodu", "txtEkonomikKod1",
                                       "txtEkonomikKod2", "txtEkonomikKod3", "txtEkonomikKod4"};

QStringList latin(std::initializer_list<const char*> l) {
  QStringList s;
  for (const char* a : l) s << QString::fromLatin1(a);
  return s;
}

void yetkiDenetle(bool yazmaHakki) {
  if (!yazmaHakki) throw IsHatasi(kYetkiYok);
}

QString metin(const QVariant& v) { return mvx::common::bosMu(v) ? QString() : v.toString(); }

QStringList detaySutunlari() {
  QStringList s;
  for (const char* a : kDetaySutunlari) s << QString::fromLatin1(a);
  return s;
}

// The columns of the header table as this database has them (an older layout may lack some).
QStringList mevcutSutunlar(const db::Database& d, const QString& tablo, const QStringList& istenen) {
  // A missing table is an error, but a missing column just falls out of the result. The remaining
  // names keep the order of istenen and take the spelling of the database.
  const auto bilgi = db::readTable(d, tablo);
  if (!bilgi) throw IsHatasi(QStringLiteral("%1 tablosu bulunamadı.").arg(tablo));
  QStringList s;
  for (const QString& a : istenen)
    if (const auto* c = bilgi->column(a)) s << c->name;
  return s;
}

// ilk is the cursor index of bytKalemNo, with the other columns following in the order of
// kDetaySutunlari. Both callers select lngSiraNo in front and pass 1, so txtFinansKodu, for
// example, is read from column 8.
TanimSatiri satirOku(const db::Cursor& c, int ilk) {
  TanimSatiri s;
  s.kalem = int(MGenel::NullToCurrency(c.value(ilk)).wholePart());
  s.aciklama = metin(c.value(ilk + 1));
  s.hesapKodu = metin(c.value(ilk + 2));
  for (int i = 0; i < 4; ++i) s.fonksiyonel[size_t(i)] = metin(c.value(ilk + 3 + i));
  s.finansKodu = metin(c.value(ilk + 7));
  for (int i = 0; i < 4; ++i) s.ekonomik[size_t(i)] = metin(c.value(ilk + 8 + i));
  return s;
}

// Replaces all lines of a definition: the old ones are deleted and every line is inserted again,
// blank ones included. It opens no unit of its own, so the caller must hold one, or a failure
// halfway could leave a definition with part of its lines.
void satirlariYaz(const db::Database& d, int kod, const std::array<TanimSatiri, kSatirSayisi>& satirlar) {
  const QStringList sutun = detaySutunlari();
  const QString ekle = QStringLiteral("INSERT INTO TBLNAKITFISIDETAY_2004 (%1) VALUES (%2)")
                           .arg(sutun.join(u','), QStringList(sutun.size(), QStringLiteral("?")).join(u','));
  d.execute(QStringLiteral("DELETE FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ?"), {kod});
  for (int r = 1; r <= kSatirSayisi; ++r) {
    const TanimSatiri& s = satirlar[size_t(r - 1)];
    db::Params p{kod, r, s.kalem, s.aciklama, s.hesapKodu};
    for (const QString& f : s.fonksiyonel) p.add(f);
    p.add(s.finansKodu);
    for (const QString& e : s.ekonomik) p.add(e);
    d.execute(ekle, p);
  }
}

// Copies every header column and the lines of `kaynakKod` (read first, whole) under `yeniKod`.
void kopyala(const db::Database& hedef, const db::Database& kaynak, int kaynakKod, int yeniKod) {
  const QStringList sutunlar = mevcutSutunlar(kaynak, kBaslikTablosu, BaslikSutunlari());
  const QStringList hedefSutunlari = mevcutSutunlar(hedef, kBaslikTablosu, sutunlar);
  QStringList alinan;
  // Only columns that both databases have are copied. lngKod is left out because the new code is
  // bound in its place.
  for (const QString& s : sutunlar)
    if (hedefSutunlari.contains(s, Qt::CaseInsensitive) && s.compare(QLatin1String("lngKod"), Qt::CaseInsensitive))
      alinan << s;
  QStringList tirnakli;
  for (const QString& s : alinan) tirnakli << db::quoteIdentifier(s);
  QVariantList degerler;
  {
    // The block ends the cursor before the writing starts, which matters when source and target
    // are the same database.
    db::Cursor c = kaynak.query(
        QStringLiteral("SELECT %1 FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = ?").arg(tirnakli.join(u',')), {kaynakKod});
    if (!c.next())
      throw IsHatasi(QStringLiteral("%1 kodlu nakit fişi tanımı bulunamadı.").arg(kaynakKod));
    for (int i = 0; i < alinan.size(); ++i) {
      // A definition of an older database may keep its account as it was typed: it is copied in
      // its one form.
      const bool hesap = !alinan.at(i).compare(QLatin1String("txtHesapNo"), Qt::CaseInsensitive);
      degerler << (hesap && c.value(i).typeId() == QMetaType::QString ? QVariant(Iban::SaklananBicim(c.value(i).toString()))
                                                                      : c.value(i));
    }
  }
  // Lines the source does not have stay as default rows and are written that way, so the copy has
  // a full set of lines.
  std::array<TanimSatiri, kSatirSayisi> satirlar{};
  QList<std::pair<int, TanimSatiri>> fazla;  // lines numbered outside 1..72 are not carried
  {
    const QStringList ds = detaySutunlari().mid(2);
    db::Cursor c = kaynak.query(QStringLiteral("SELECT lngSiraNo, %1 FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ? "
                                               "ORDER BY lngSiraNo")
                                    .arg(ds.join(u',')),
                                {kaynakKod});
    while (c.next()) {
      const int sira = int(MGenel::NullToCurrency(c.value(0)).wholePart());
      // If the source holds a line number twice, the row read last wins.
      if (sira >= 1 && sira <= kSatirSayisi) satirlar[size_t(sira - 1)] = satirOku(c, 1);
    }
  }
  // Everything has been read by now, so a definition can even be copied onto its own code.
  // Whatever was stored under yeniKod is replaced without a question; callers have to ask
  // beforehand if that matters.
  db::UnitOfWork is(hedef);
  hedef.execute(QStringLiteral("DELETE FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ?"), {yeniKod});
  hedef.execute(QStringLiteral("DELETE FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = ?"), {yeniKod});
  db::Params p{yeniKod};
  for (const QVariant& v : degerler) p.add(v);
  // lngKod comes first and the copied columns follow, each with its own placeholder: for txtAd and
  // dblTutari the values part becomes (?,?,?). With no common column only lngKod is inserted.
  hedef.execute(QStringLiteral("INSERT INTO TBLNAKITFISIBASLIK_2004 (lngKod%1) VALUES (?%2)")
                    .arg(alinan.isEmpty() ? QString() : u',' + tirnakli.join(u','),
                         QString(QStringLiteral(",?")).repeated(alinan.size())),
                p);
  satirlariYaz(hedef, yeniKod, satirlar);
  is.commit();
}

// The template opened read-only for the time of a call.
struct Sablon {
  // A fresh name for each instance keeps two openings of the template from sharing a connection.
  // ad has to stay declared before db, because members are initialised in order of declaration and
  // db is opened under that name.
  QString ad = QStringLiteral("mvx_nakitfisi_sablon_") + QUuid::createUuid().toString(QUuid::Id128);
  db::Database db;
  explicit Sablon(const QString& yol) : db(db::Database::open(ad, yol, db::OpenMode::ReadOnly)) {}
  ~Sablon() { db::Database::close(ad); }
};

}  // namespace

const QStringList& BaslikSutunlari() {
  static const QStringList s = [] {
    QStringList l{QStringLiteral("lngKod"), QStringLiteral("txtAd")};
    for (const char* a : kDahilSutunlari) l << QString::fromLatin1(a);
    for (const Secenek& o : kSecenekler) l << QString::fromLatin1(o.sutun);
    // txtAd is already in the list; a second entry would name the column twice in the INSERT of
    // TanimKaydet.
    for (const Metin& m : kMetinler)
      if (qstrcmp(m.sutun, "txtAd")) l << QString::fromLatin1(m.sutun);
    for (const char* a : kNedenSutunlari) l << QString::fromLatin1(a);
    for (const char* a : kTetkikSutunlari) l << QString::fromLatin1(a);
    l << QStringLiteral("dblTutari");
    return l;
  }();
  return s;
}

// Kept as a list of its own because TumKurumSutunlari takes exactly these columns out.
const QStringList& OdemeSutunlari() {
  static const QStringList s = latin({"txtAdiSoyadi", "txtKimlikNo", "txtBankaAdi", "txtHesapNo"});
  return s;
}

// When a list like this is given to TanimKaydet, the columns it lacks keep their stored values on
// an update.
const QStringList& TekKurumSutunlari() {
  // Every column but the two options this screen does not show.
  static const QStringList s = [] {
    QStringList l = BaslikSutunlari();
    l.removeAll(QStringLiteral("bytGirisveArtisinYarisiEmDevKeste"));
    l.removeAll(QStringLiteral("bytEczanelerAyriAyri"));
    return l;
  }();
  return s;
}

const QStringList& TumKurumSutunlari() {
  // What the all-institution screen shows: not the social-aid and short-term options, the
  // hidden option and the payee and bank.
  static const QStringList s = [] {
    QStringList l = BaslikSutunlari();
    for (const char* a : {"bytGirisveArtisinYarisiEmDevKeste", "bytSosyalYardimUcretteCiksin",
                          "bytKisaVadeliYasliliktaCiksin", "txtBankaSaymanlikSubeKodu"})
      l.removeAll(QString::fromLatin1(a));
    for (const QString& a : OdemeSutunlari()) l.removeAll(a);
    return l;
  }();
  return s;
}

QVariantMap BaslikDegerleri(const TanimBasligi& b) {
  QVariantMap m;
  m.insert(QStringLiteral("lngKod"), b.lngKod);
  for (int i = 0; i < 9; ++i) m.insert(QString::fromLatin1(kDahilSutunlari[i]), b.dahil[size_t(i)] ? 1 : 0);
  for (const Secenek& o : kSecenekler) m.insert(QString::fromLatin1(o.sutun), b.*o.uye ? 1 : 0);
  // This loop also puts in the account as it was typed. The insert of txtHesapNo at the end
  // replaces that entry, so it has to stay after the loop.
  for (const Metin& t : kMetinler) m.insert(QString::fromLatin1(t.sutun), b.*t.uye);
  for (int i = 0; i < 8; ++i) m.insert(QString::fromLatin1(kNedenSutunlari[i]), b.nedenler[size_t(i)]);
  for (int i = 0; i < 8; ++i) m.insert(QString::fromLatin1(kTetkikSutunlari[i]), b.tetkik[size_t(i)]);
  m.insert(QStringLiteral("dblTutari"), b.dblTutari);
  // The account is kept in its one form (an IBAN as "TR" and 24 digits).
  m.insert(QStringLiteral("txtHesapNo"), Iban::SaklananBicim(b.txtHesapNo));
  return m;
}

// A column absent from the map gives an invalid QVariant, which then takes the same path as an
// empty cell. This is what lets TanimOku pass on the header of an older layout.
TanimBasligi BaslikOku(const QVariantMap& d) {
  // Column names compared without regard to letter case, as the database does.
  QHash<QString, QVariant> k;
  for (auto it = d.begin(); it != d.end(); ++it) k.insert(it.key().toLower(), it.value());
  const auto deger = [&](const char* a) { return k.value(QString::fromLatin1(a).toLower()); };
  // Any nonzero whole part counts as set, so a stored -1 reads as true just like 1.
  const auto bayrak = [&](const char* a) { return MGenel::NullToCurrency(deger(a)).wholePart() != 0; };
  TanimBasligi b;
  b.lngKod = int(MGenel::NullToCurrency(deger("lngKod")).wholePart());
  for (int i = 0; i < 9; ++i) b.dahil[size_t(i)] = bayrak(kDahilSutunlari[i]);
  for (const Secenek& o : kSecenekler) b.*o.uye = bayrak(o.sutun);
  for (const Metin& t : kMetinler) b.*t.uye = metin(deger(t.sutun));
  for (int i = 0; i < 8; ++i) b.nedenler[size_t(i)] = metin(deger(kNedenSutunlari[i]));
  for (int i = 0; i < 8; ++i) b.tetkik[size_t(i)] = metin(deger(kTetkikSutunlari[i]));
  b.dblTutari = MGenel::NullToCurrency(deger("dblTutari")).toDouble();
  return b;
}

// An unknown code is no error: baslik and the lines then keep the values they were constructed
// with. Use TanimVar where the difference matters.
OkunanTanim TanimOku(const db::Database& d, int kod) {
  OkunanTanim t;
  const QStringList sutunlar = mevcutSutunlar(d, kBaslikTablosu, BaslikSutunlari());
  QStringList tirnakli;
  for (const QString& s : sutunlar) tirnakli << db::quoteIdentifier(s);
  {
    db::Cursor c =
        d.query(QStringLiteral("SELECT %1 FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = ?").arg(tirnakli.join(u',')), {kod});
    if (c.next()) {
      QVariantMap m;
      for (int i = 0; i < sutunlar.size(); ++i) m.insert(sutunlar.at(i), c.value(i));
      t.baslik = BaslikOku(m);
    }
  }
  // The key and the line number are cut from the list, and lngSiraNo is selected again in front to
  // choose the slot; the line's own data therefore starts at column 1.
  const QStringList ds = detaySutunlari().mid(2);
  db::Cursor c = d.query(QStringLiteral("SELECT lngSiraNo, %1 FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ? "
                                        "ORDER BY lngSiraNo")
                             .arg(ds.join(u',')),
                         {kod});
  while (c.next()) {
    const int sira = int(MGenel::NullToCurrency(c.value(0)).wholePart());
    if (sira >= 1 && sira <= kSatirSayisi) t.satirlar[size_t(sira - 1)] = satirOku(c, 1);
  }
  return t;
}

bool TanimVar(const db::Database& d, int kod) {
  return d.lookup(QStringLiteral("SELECT 1 FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = ?"), {kod}).isValid();
}

// The order by code is relied on by StandartTanimYukle, which picks a definition by its place in
// this list.
QList<std::pair<int, QString>> TanimListesi(const db::Database& d) {
  QList<std::pair<int, QString>> l;
  for (db::Cursor c = d.query(QStringLiteral("SELECT lngKod, txtAd FROM TBLNAKITFISIBASLIK_2004 ORDER BY lngKod"));
       c.next();)
    l.append({int(MGenel::NullToCurrency(c.value(0)).wholePart()), metin(c.value(1))});
  return l;
}

// MAX over an empty table still returns a row, holding NULL, so the result goes through
// NullToCurrency before it becomes a number.
int EnBuyukKod(const db::Database& d) {
  return int(MGenel::NullToCurrency(d.lookup(QStringLiteral("SELECT MAX(lngKod) FROM TBLNAKITFISIBASLIK_2004")))
                 .wholePart());
}

// sutunlar limits only which header columns are written; the lines are always replaced as a whole.
// A caller must therefore fill t.satirlar completely, even if it changes nothing but the header.
void TanimKaydet(const db::Database& d, const Tanim& t, const QStringList& sutunlar, bool yazmaHakki) {
  yetkiDenetle(yazmaHakki);
  const int kod = t.baslik.lngKod;
  if (kod < 1) throw IsHatasi(QStringLiteral("Geçersiz nakit fişi kodu girdiniz."));
  const QVariantMap degerler = BaslikDegerleri(t.baslik);
  QStringList istenen{QStringLiteral("lngKod")};
  // Only names known to BaslikSutunlari pass, so each has an entry in degerler and no foreign text
  // gets into the SQL. lngKod is already in front and is not added twice.
  for (const QString& s : sutunlar)
    if (s.compare(QLatin1String("lngKod"), Qt::CaseInsensitive) && BaslikSutunlari().contains(s)) istenen << s;
  // A column an older layout lacks is not written.
  const QStringList yazilan = mevcutSutunlar(d, kBaslikTablosu, istenen);

  db::UnitOfWork is(d);
  // The check is made inside the unit, together with the write that depends on it.
  if (TanimVar(d, kod)) {
    QStringList atamalar;
    db::Params p;
    for (const QString& s : yazilan) {
      if (!s.compare(QLatin1String("lngKod"), Qt::CaseInsensitive)) continue;
      atamalar << db::quoteIdentifier(s) + QStringLiteral(" = ?");
      p.add(degerler.value(s));
    }
    // The code is bound last because its placeholder stands in the WHERE, after all the
    // assignments.
    p.add(kod);
    // If no column but lngKod is left, the SET part would be empty and the statement invalid. The
    // header is then left alone and the lines are still saved.
    if (!atamalar.isEmpty())
      d.execute(QStringLiteral("UPDATE TBLNAKITFISIBASLIK_2004 SET %1 WHERE lngKod = ?").arg(atamalar.join(u',')), p);
  } else {
    // Here lngKod is among the written columns. Columns left out of sutunlar are not named, so the
    // table's own defaults apply to them.
    QStringList tirnakli;
    db::Params p;
    for (const QString& s : yazilan) {
      tirnakli << db::quoteIdentifier(s);
      p.add(degerler.value(s));
    }
    d.execute(QStringLiteral("INSERT INTO TBLNAKITFISIBASLIK_2004 (%1) VALUES (%2)")
                  .arg(tirnakli.join(u','), QStringList(tirnakli.size(), QStringLiteral("?")).join(u',')),
              p);
  }
  satirlariYaz(d, kod, t.satirlar);
  is.commit();
}

// A code without a definition deletes nothing and raises no error.
void TanimSil(const db::Database& d, int kod, bool yazmaHakki) {
  yetkiDenetle(yazmaHakki);
  db::UnitOfWork is(d);
  d.execute(QStringLiteral("DELETE FROM TBLNAKITFISIDETAY_2004 WHERE lngKod = ?"), {kod});
  d.execute(QStringLiteral("DELETE FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = ?"), {kod});
  is.commit();
}

// Only the target code is checked here; a source code without a header is refused in kopyala,
// before anything is deleted.
void TanimKopyala(const db::Database& hedef, const db::Database& kaynak, int kaynakKod, int yeniKod, bool yazmaHakki) {
  yetkiDenetle(yazmaHakki);
  if (yeniKod < 1) throw IsHatasi(QStringLiteral("Geçersiz nakit fişi kodu girdiniz."));
  kopyala(hedef, kaynak, kaynakKod, yeniKod);
}

std::optional<QString> SablonYolu(const QString& programYolu) {
  return Sema::SablonBul(programYolu, QString::fromLatin1(Sema::kBordroSablonu));
}

// A template that is not found, or that lacks the header table, gives an empty list, whereas
// StandartTanimYukle treats the missing file as an error.
QList<std::pair<int, QString>> StandartTanimlar(const QString& programYolu) {
  const auto yol = SablonYolu(programYolu);
  if (!yol) return {};
  Sablon s(*yol);
  if (!db::tableExists(s.db, kBaslikTablosu)) return {};
  return TanimListesi(s.db);
}

// sira is the place in the list of StandartTanimlar, counted from 1, and not a code: if the
// template holds the codes 3, 5 and 9, sira 2 copies definition 5 to yeniKod.
void StandartTanimYukle(const db::Database& hedef, const QString& programYolu, int sira, int yeniKod,
                        bool yazmaHakki) {
  // Checked before the template is searched for and opened, although TanimKopyala checks again.
  yetkiDenetle(yazmaHakki);
  const auto yol = SablonYolu(programYolu);
  if (!yol) throw IsHatasi(QStringLiteral("Standart tanımların bulunduğu BORDRO.MDX dosyası bulunamadı."));
  Sablon s(*yol);
  const QList<std::pair<int, QString>> liste = TanimListesi(s.db);
  if (sira < 1 || sira > liste.size())
    throw IsHatasi(QStringLiteral("%1. standart tanım bulunamadı.").arg(sira));
  TanimKopyala(hedef, s.db, liste.at(sira - 1).first, yeniKod, yazmaHakki);
}

// Does its work only while the header table is empty, so existing definitions are never mixed with
// those of the template. The result is true only when definitions were copied; a missing or empty
// template gives false. There is no check of the right to write here.
bool SablondanDoldur(const db::Database& d, const QString& programYolu) {
  if (d.lookup(QStringLiteral("SELECT 1 FROM TBLNAKITFISIBASLIK_2004 LIMIT 1")).isValid()) return false;
  const auto yol = SablonYolu(programYolu);
  if (!yol) return false;
  Sablon s(*yol);
  // Both tables are needed, since kopyala reads the lines as well as the header.
  if (!db::tableExists(s.db, kBaslikTablosu) || !db::tableExists(s.db, kDetayTablosu)) return false;
  const QList<std::pair<int, QString>> liste = TanimListesi(s.db);
  if (liste.isEmpty()) return false;
  db::UnitOfWork is(d);
  // Definitions keep their codes. kopyala opens a unit of its own within this one, so the code
  // depends on UnitOfWork accepting nested units.
  for (const auto& [kod, ad] : liste) kopyala(d, s.db, kod, kod);
  is.commit();
  return true;
}

}  // namespace NakitFisi

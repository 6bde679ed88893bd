/*
 * Reads the default duty titles from a text file and stores them, with their values, in the shared
 * and the payroll database. A line that cannot be used becomes a warning, while a file or database
 * failure throws. The parser and the writer share one flat array per title, ordered by item and
 * then by grade. The writer loads the template's items before any value, because their type
 * letters decide the column a value goes into.
 */
#include "constants/UnvanDosyasi.h"

#include <QFile>
#include <stdexcept>

#include "common/Okuyucular.h"
#include "constants/GorevTanimlari.h"
#include "constants/TazminatIsimleri.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/CodePage.h"

using mvx::db::Database;

namespace SabitTanimlar {

const std::array<KurumTuru, kKurumTuruSayisi> kKurumTurleri = {{
    {"01", "İlköğretimler"},
    {"02", "Genel Liseler"},
    {"03", "Anadolu ve Fen Liseleri"},
    {"04", "Meslek ve Anadolu Meslek Lise"},
    {"05", "Yibo ve Özel. Eğ. Muhtaç Okullar"},
}};

UnvanDosyasi UnvanMetniniCoz(const QByteArray& icerik, const QSet<int>& secilenTurler) {
  UnvanDosyasi sonuc;
  const QString metin = mvx::text::decodeCp1254(icerik);
  const QStringList satirlar = metin.split(u'\n');
  for (int n = 0; n < satirlar.size(); ++n) {
    QString satir = satirlar[n];
    if (satir.endsWith(u'\r')) satir.chop(1);
    if (satir.trimmed().isEmpty()) continue;
    // Every field ends in "~": the pieces after the last "~" are no field.
    const QStringList alanlar = satir.split(u'~');
    // The piece after the last "~" is not counted: "a~01~b~" splits into four pieces and has three
    // fields.
    const int alanSayisi = int(alanlar.size()) - 1;
    if (alanSayisi < 2) continue;  // no kind: it is none of the chosen ones
    const int tur = int(MGenel::NullToCurrency(alanlar[1].trimmed()).wholePart());
    // The kind is tested before the field count, so short lines of kinds not chosen give no
    // warning.
    if (!secilenTurler.contains(tur)) continue;
    // Counted over all lines, blank ones included, so a warning names the line as a text editor
    // shows it.
    const int satirNo = n + 1;
    if (alanSayisi < kUnvanAlanSayisi) {
      sonuc.uyarilar << QStringLiteral("%1. satır: %2 alan olması gerekirken %3 alan var; satır atlandı.")
                            .arg(satirNo)
                            .arg(kUnvanAlanSayisi)
                            .arg(alanSayisi);
      continue;
    }
    UnvanSatiri u;
    u.satirNo = satirNo;
    u.kurumTuru = tur;
    u.unvan = alanlar[2].trimmed();
    if (u.unvan.isEmpty()) {
      sonuc.uyarilar << QStringLiteral("%1. satır: görev unvanı boş; satır atlandı.").arg(satirNo);
      continue;
    }
    // Field 5 is index 4, and the last value, i = 149, is index 153, which the field count check
    // above guarantees. Text that gives no number becomes 0, which the writer passes over.
    for (int i = 0; i < kUnvanDegerSayisi; ++i)
      u.degerler[i] = mvx::common::degerSayi(alanlar[4 + i].trimmed()).value_or(0.0);
    sonuc.satirlar.append(u);
  }
  return sonuc;
}

UnvanDosyasi UnvanDosyasiniOku(const QString& yol, const QSet<int>& secilenTurler) {
  QFile dosya(yol);
  if (!dosya.exists())
    throw std::runtime_error(QStringLiteral("Varsayılan görev dosyası bulunamadı:\n%1").arg(yol).toStdString());
  if (!dosya.open(QIODevice::ReadOnly))
    throw std::runtime_error(
        QStringLiteral("Varsayılan görev dosyası okunamadı:\n%1\n%2").arg(yol, dosya.errorString()).toStdString());
  const QByteArray icerik = dosya.readAll();
  // readAll has no error result of its own; without this test a partly read file would be taken
  // for a whole one.
  if (dosya.error() != QFileDevice::NoError)
    throw std::runtime_error(
        QStringLiteral("Varsayılan görev dosyası okunamadı:\n%1\n%2").arg(yol, dosya.errorString()).toStdString());
  return UnvanMetniniCoz(icerik, secilenTurler);
}

VarsayilanYuklemeSonucu UnvanTanimlamalariniYaz(const Database& bordroDb, const Database& sabitDb, int ay, int grup,
                                                const UnvanDosyasi& dosya, bool oncekileriSil) {
  VarsayilanYuklemeSonucu sonuc;
  // The titles (shared database) and their amounts (payroll database) are one save.
  mvx::db::UnitOfWork is({bordroDb, sabitDb});

  // Without this step older per-title values and duties stay, and the load overwrites only the
  // values for which the file has a non-zero number.
  if (oncekileriSil) {
    bordroDb.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"), {ay});
    bordroDb.execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ?"), {ay});
    sabitDb.execute(QStringLiteral("DELETE FROM GorevTanimlari WHERE GorevGrubu = ?"), {grup});
  }
  // Has to follow the deletes, which would remove the new items, and precede the query below,
  // which reads their letters. If the template is missing it throws before the commit, so the
  // deletes do not last.
  SablonTazminatlariniYukle(bordroDb, ay);

  // The value column of each item, by the letters of the items just loaded. An item of letter
  // "B" keeps its value in Sb_Tutar as the loader always did, and in Sb_Oran too, which the
  // constants screen and the calculation read for that letter.
  std::array<QString, 11> sutun;
  std::array<bool, 11> oranDa{};
  // Numbers without a stored item fall to Sb_Tutar, so every number has a column. Index 0 is
  // unused.
  for (int i = 1; i <= 10; ++i) sutun[i] = DegerSutunu({});
  for (auto c = bordroDb.query(QStringLiteral("SELECT Sb_Taz_Sira, Sb_Taz_Tip FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"),
                               {ay});
       c.next();) {
    const int sira = int(MGenel::NullToCurrency(c.value(0)).wholePart());
    if (sira < 1 || sira > 10) continue;
    const QString tip = MGenel::NullToTrimmedString(c.value(1));
    sutun[sira] = DegerSutunu(tip);
    oranDa[sira] = tip.toUpper() == u"B";
  }
  // Items 1 and 2 are point values whatever letter the template gives them.
  sutun[1] = sutun[2] = QStringLiteral("Sb_Puan");
  oranDa[1] = oranDa[2] = false;

  int sira = EnBuyukGorevSiraNo(sabitDb, grup);
  for (const UnvanSatiri& u : dosya.satirlar) {
    // Looked up for each line, after the earlier inserts, so a title that stands twice in the file
    // is added once.
    const bool var = sabitDb
                         .lookup(QStringLiteral("SELECT 1 FROM GorevTanimlari WHERE GorevGrubu = ? AND GorevKodu = ? LIMIT 1"),
                                 {grup, u.unvan})
                         .isValid();
    if (!var) {
      // The number is raised before use: with 12 as the group's highest, the first new title gets
      // 13.
      sabitDb.execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevSiraNo, GorevGrubu, GorevKodu, GorevTanimi, "
                                     "MaliyeKodu, OyakKesintiOrani, IsGucluguZammiPuani, TemindeGuclukZammiPuani, "
                                     "IsRiskiZammiPuani, MaliSorumlulukZammiPuani, SozlesmeliPersonelPuani, "
                                     "SozlesmeliPersonelTutari) VALUES (?, ?, ?, ?, '', 0, 0, 0, 0, 0, 0, 0)"),
                      {++sira, grup, u.unvan, u.unvan});
      ++sonuc.eklenenGorev;
    }
    for (int kalem = 1; kalem <= 10; ++kalem) {
      for (int derece = 1; derece <= kDereceSayisi; ++derece) {
        // Item 2, grade 3 is (2 - 1) * 15 + (3 - 1) = 17, which is field 22 of the line.
        const double deger = u.degerler[(kalem - 1) * kDereceSayisi + (derece - 1)];
        if (deger == 0) continue;
        const QString& hedef = sutun[kalem];  // one of three fixed names
        const QVariant v = hedef == u"Sb_Tutar" ? QVariant::fromValue(Para::fromDoubleBankers(deger)) : QVariant(deger);
        // The order is value, the rate for letter "B", month, title, item, grade. It fits the
        // UPDATE, whose SET comes before its WHERE, and the INSERT, whose column list is laid out
        // to match.
        mvx::db::Params p{v};
        if (oranDa[kalem]) p.add(deger);
        p.add(ay).add(u.unvan).add(kalem).add(derece);
        const QString atama =
            oranDa[kalem] ? hedef + QStringLiteral(" = ?, Sb_Oran = ?") : hedef + QStringLiteral(" = ?");
        const QString sutunlar = oranDa[kalem] ? hedef + QStringLiteral(", Sb_Oran") : hedef;
        const QString degerler = oranDa[kalem] ? QStringLiteral("?, ?") : QStringLiteral("?");
        // The row is inserted only when the update touched none, so a repeated title overwrites
        // its earlier values instead of adding rows.
        if (bordroDb.execute(QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET %1 WHERE Sb_Ay = ? AND "
                                            "Sb_Unvan = ? AND Sb_Taz_Sira = ? AND Sb_Derece = ?")
                                 .arg(atama),
                             p) == 0)
          bordroDb.execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (%1, Sb_Ay, Sb_Unvan, Sb_Taz_Sira, "
                                          "Sb_Derece) VALUES (%2, ?, ?, ?, ?)")
                               .arg(sutunlar, degerler),
                           p);
        // Counts one per item and grade, also when letter "B" fills two columns.
        ++sonuc.yazilanDeger;
      }
    }
  }
  is.commit();
  return sonuc;
}

}  // namespace SabitTanimlar

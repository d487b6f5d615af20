#pragma once
// The items of every selection list of the option editor, in index order. The index of the
// chosen item is what a list stores, so both languages hold the same number of items in
// the same order.

#include <QString>
#include <QStringList>

// The items of the list named control ("Combo_Sql", "Combo_txp_b", ...), in English, or in
// Chinese when chinese is set; empty for a name that is no list of the option editor.
QStringList Option_List_Items(const QString& control, bool chinese);

#pragma once

class QWidget;
class QuorvelWidget;

// A size chooser: three items, Small, Medium and Large, in one row.
QuorvelWidget* makeSizeChooser(QWidget* parent);

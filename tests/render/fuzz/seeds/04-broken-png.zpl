~DYR:X,B,P,20,0,‰PNG

^XA^XZ^~^~^~^~^XA^XGR:X.PNG,2,2^FS